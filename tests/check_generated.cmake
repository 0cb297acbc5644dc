# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Fails when a committed generated file differs from what its generator writes now.
# -DTOOL=generator -DFILE=committed file -DOUT=scratch file -DHOW="how to regenerate it"
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${FILE} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${FILE} is not what its generator writes: regenerate it with\n  ${HOW}")
endif()

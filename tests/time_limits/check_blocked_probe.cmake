# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Runs the blocked probe's two tests under ctest with a time limit of LIMIT seconds each and passes
# only when ctest ends both as timeouts: a test that blocks fails within its limit instead of
# holding the run until CI's cut-off.
# Arguments: -DCTEST=<ctest> -DPROBE=<blocked_probe> -DWORK=<scratch dir> -DLIMIT=<seconds>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/CTestTestfile.cmake "")
foreach(test IN ITEMS TheNameRequestIsNeverAnswered ASpinningWaitNeverEnds)
  file(APPEND ${WORK}/CTestTestfile.cmake
       "add_test(${test} \"${PROBE}\" --gtest_filter=BlockedWait.${test})\n"
       "set_tests_properties(${test} PROPERTIES TIMEOUT ${LIMIT})\n")
endforeach()
execute_process(COMMAND ${CTEST} --test-dir ${WORK} -j2 --output-on-failure
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the blocked tests passed")
endif()
foreach(test IN ITEMS TheNameRequestIsNeverAnswered ASpinningWaitNeverEnds)
  if(NOT output MATCHES "${test} [.]+[*]+Timeout")
    message(FATAL_ERROR "${test} was not ended by its time limit")
  endif()
endforeach()

# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Fails when a layer can find the headers of the layer above it, or cannot find its own: each
# layer is compiled against exactly the include roots its library hands on.
# Arguments: COMPILER, WORK, and for each layer in order from the bottom LAYER_<i> (its folder),
# HEADER_<i> (one of its headers) and ROOTS_<i> (its include roots), COUNT the number of layers.
set(failures "")
math(EXPR last "${COUNT} - 1")
foreach(i RANGE 0 ${last})
  set(flags "")
  foreach(root IN LISTS ROOTS_${i})
    list(APPEND flags "-I${root}")
  endforeach()
  set(own ${WORK}/own_${i}.cpp)
  file(WRITE ${own} "#include \"${HEADER_${i}}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${own}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    list(APPEND failures "${LAYER_${i}} cannot include its own ${HEADER_${i}}:\n${errors}")
  endif()
  if(i LESS last)
    math(EXPR above "${i} + 1")
    set(upward ${WORK}/upward_${i}.cpp)
    file(WRITE ${upward} "#include \"${HEADER_${above}}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${upward}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(result EQUAL 0 OR NOT errors MATCHES "No such file")
      list(APPEND failures "${LAYER_${i}} can include ${HEADER_${above}} from the layer above")
    endif()
  endif()
endforeach()
if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every layer sees its own headers and none from the layer above")

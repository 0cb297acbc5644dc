# Fails when the committed scalable icon differs from what tools/make_icon.cpp writes now.
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_icon failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${ICON} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "resources/desktop/io.tibbon.Tibbon.svg is not what make_icon writes: regenerate it with\n"
                      "  build/tools/make_icon > resources/desktop/io.tibbon.Tibbon.svg")
endif()

# Fails when sound/sound_data.cpp differs from what tools/make_sound_data.cpp writes now.
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_sound_data failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${TABLE} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "sound/sound_data.cpp is not what make_sound_data writes: regenerate it with\n"
                      "  build/sound/make_sound_data > sound/sound_data.cpp")
endif()

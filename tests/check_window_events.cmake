# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Fails when the window's event code could reach the game or the sound past GameCommands and
# SoundOutput: when its library links to more than the two seams and Qt, or when through its
# include roots a game or sound header beyond the seams, or a shell file outside it, can be found.
# Arguments: ROOT (the top of the tree), COMPILER, WORK, XCB and XCB_SHM (the X libraries), ROOTS (the library's include roots, its links' among them), LINKS
# (what it links to).
cmake_policy(SET CMP0057 NEW)
set(failures "")

# Beside Qt, the X libraries under Qt's own X connection, which the client paints the field through.
set(expected tibbon_game_commands tibbon_sound_output Qt6::Widgets ${XCB} ${XCB_SHM})
foreach(link IN LISTS LINKS)
  if(NOT link IN_LIST expected)
    list(APPEND failures "tibbon_window_events links to ${link}: only the two seams and Qt are its to link")
  endif()
endforeach()

set(flags "")
foreach(root IN LISTS ROOTS)
  list(APPEND flags "-I${root}")
endforeach()
function(probe name header)
  set(source ${WORK}/${name}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  set(result ${result} PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# What the seams hand it, and its own files.
set(i 0)
foreach(header IN ITEMS core/game_commands.h render/surface.h screens/restart_code.h sound/sound_output.h
                        sound/settings.h shell/feature_hooks.h shell/window_run.h)
  probe(own_${i} ${header})
  if(NOT result EQUAL 0)
    list(APPEND failures "the window's event code cannot include ${header}:\n${errors}")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

# The game's state and threads, the real game and sound, the profile and the program's run.
set(i 0)
foreach(header IN ITEMS world/world.h world/game_object.h hostiles/wave_table.h screens/high_score_table.h
                        core/game_control.h core/game_thread.h sound/sound_device.h sound/sound_mixer.h
                        help/help_window.h shell/profile.h shell/program.h shell/game_window_setup.h)
  if(NOT EXISTS ${ROOT}/${header})
    list(APPEND failures "${header}: probed as beyond the seams, but there is no such file")
    continue()
  endif()
  probe(beyond_${i} ${header})
  if(result EQUAL 0 OR NOT errors MATCHES "No such file")
    list(APPEND failures "the window's event code can include ${header}")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "the window's event code sees the game only through GameCommands and the sound only through SoundOutput")

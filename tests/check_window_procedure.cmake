# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Fails when a file of the window procedure reaches the game or the sound other than through
# GameCommands and SoundOutput: an include from the game or sound folders not on the allow-list,
# or a call of the world, the real game commands or the sound device, which it is handed instead.
cmake_policy(SET CMP0057 NEW)

# The window procedure: the game window's event handler and every shell file it runs for a menu
# command, a request of the game or a window event (the widgets that pass it their events, full
# screen and the window sizes, the menu, the dialogs and message boxes). Start-up and shutdown
# (program.cpp), the windows' creation (game_windows.cpp, which connects the real game and sound)
# and the game's own GameWindow (qt_game_window.*) are not part of it.
set(window_procedure
  shell/client_widget.cpp shell/client_widget.h
  shell/feature_hooks.h
  shell/full_screen.cpp shell/full_screen.h
  shell/game_dialogs.cpp
  shell/game_events.h
  shell/game_menu.cpp shell/game_menu.h
  shell/game_window_events.cpp shell/game_window_events.h
  shell/main_frame.cpp shell/main_frame.h
  shell/message_boxes.cpp shell/message_boxes.h
  shell/modal_run.h
  shell/name_dialog.cpp shell/name_dialog.h
  shell/restart_dialog.cpp shell/restart_dialog.h
  shell/sound_command.cpp shell/sound_command.h
  shell/window_sizing.cpp shell/window_sizing.h
  shell/x_field_painter.cpp shell/x_field_painter.h
)

# What the window procedure may include from the game's and the sound's folders: the game's
# commands, plain values (the menu's item ids), two pure functions of the dialogs (the name
# entry's character filter, the restart code's decoding and its tables' check), the sound's
# output, the settings record the shell and the sound share, and the sound dialog's widget.
set(allowed
  core/game_commands.h
  screens/menu_items.h
  screens/name_filter.h
  screens/restart_code.h
  sound/settings.h
  sound/sound_dialog.h
  sound/sound_output.h
)

set(offenders "")
foreach(f ${window_procedure})
  if(NOT EXISTS ${ROOT}/${f})
    list(APPEND offenders "${f}: listed as part of the window procedure, but there is no such file")
    continue()
  endif()
  # One list element a line: the characters CMake's lists give a meaning to stand in for
  # themselves until a line is reported.
  file(READ ${ROOT}/${f} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(why "")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]((world|hostiles|screens|core|sound)/[^>\"]*)[>\"]")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed)
        set(why "not on the allow-list")
      endif()
    elseif(line MATCHES "(^|[^A-Za-z0-9_])(world|gameControl|soundDevice)[ \t]*\\(")
      set(why "calls ${CMAKE_MATCH_2}(): the window procedure is handed the game and the sound")
    endif()
    if(why)
      string(REPLACE "<semicolon>" "\\;" line "${line}")
      string(REPLACE "<open>" "[" line "${line}")
      string(REPLACE "<close>" "]" line "${line}")
      string(STRIP "${line}" line)
      list(APPEND offenders "${f}:${number}: ${line}    <- ${why}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " report)
  message(FATAL_ERROR "The window procedure reaches the game or the sound past GameCommands and SoundOutput:\n  ${report}")
endif()
message(STATUS "the window procedure reaches the game only through GameCommands and the sound only through SoundOutput")

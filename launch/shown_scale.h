// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// How the desktop scales a window's buffer on a screen, asked of the Wayland compositor itself.
#pragma once

#include <string>
#include <vector>

class QScreen;

// One output as the compositor describes it: its logical place and size (xdg-output), and the
// device pixels of its current mode, turned as the output is turned.
struct ShownOutput {
  std::string name;  // empty when the compositor names none
  int x = 0, y = 0, width = 0, height = 0;
  int modeWidth = 0, modeHeight = 0;
  int bufferScale = 1;  // the whole scale the compositor tells clients to draw their buffers at
  // Device pixels per logical pixel, which bufferScale only rounds; 0 when unknown.
  double scale() const { return width > 0 && modeWidth > 0 ? static_cast<double>(modeWidth) / width : 0; }
  // What the compositor scales a buffer drawn at bufferScale by on its way to the screen.
  double bufferScaling() const { return bufferScale > 0 ? scale() / bufferScale : 0; }
};

// The output among `outputs` that is the screen named `name` at logical `x`, `y`, `width` by
// `height` (by name, else by place and size), and its bufferScaling; 0 when none is.
double bufferScalingOf(const std::vector<ShownOutput>& outputs, const std::string& name, int x, int y,
                       int width, int height);

// The compositor's outputs, through a short connection of its own beside Qt's; empty when the
// program is not on Wayland, the compositor cannot be reached or describes no logical sizes.
std::vector<ShownOutput> waylandOutputs();

// What the compositor scales a window's buffer on `screen` by: under Wayland a fractional scale
// reaches the program only as the next whole buffer scale, and the compositor scales the buffer
// down by the difference (0.75 at 1.5). 0 when unknown (not on Wayland, or no such output).
double bufferScaling(const QScreen* screen);

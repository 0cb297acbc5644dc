// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// A tile the surface presents reaches the screen whole at every device pixel ratio: the logical
// repaint rectangle, scaled back as Qt scales a clip region and as it scales the region it hands
// the window system, holds every device pixel of the tile, the field's last row among them.
#include "shell/device_region.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <QTransform>
#include <cmath>

#include "render/field_layout.h"
#include "render/surface.h"

namespace {

TEST(DeviceRegion, EveryPresentedTileIsRepaintedWholeAtEveryRatio) {
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
    // The menu bar's height puts the client at various device rows; the widget sits at x = 0.
    for (int menuBar = 18; menuBar <= 40; ++menuBar) {
      for (const int windowSize : {4, 9}) {
        const QPoint offset(0, menuBar);
        const QPoint origin(0, static_cast<int>(std::lround(menuBar * ratio)));
        // The client lays the field out for the frame's device rows (those wholly inside it) below
        // its own top.
        const int frameRows = static_cast<int>(std::floor((menuBar + 100 * windowSize + 2) * ratio + 1e-6));
        const FieldLayout layout = windowedField(windowSize, ratio, frameRows - origin.y());
        // The client widget, in the window's logical pixels: Qt clips a repaint to it.
        const QRect widget(QPoint(0, menuBar), QSize(100 * windowSize, 100 * windowSize + 2));
        const int rows = layout.surfaceHeight;
        const int tile = Surface::regionTile;
        for (int y = 0; y < rows; y += tile) {
          for (int x = 0; x < layout.surfaceWidth; x += 7 * tile) {
            const QRect device =
                QRect(x, y, std::min(tile, layout.surfaceWidth - x), std::min(tile, rows - y))
                    .translated(origin);
            const QRect logical =
                logicalRepaintRect(device, ratio, offset, widget.size()).translated(offset) & widget;
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", menu bar " << menuBar << ", size "
                                            << windowSize << ", tile at " << x << "," << y);
            // As the raster engine scales a clip (Qt's own transform of a region), and as a flush
            // goes to the window system, in the window's coordinates or the widget's native ones.
            EXPECT_TRUE(QTransform::fromScale(ratio, ratio).map(QRegion(logical)).contains(device));
            EXPECT_TRUE(clippedOnDevice(logical, ratio).contains(device));
            EXPECT_TRUE(flushedOnDevice(logical, ratio, QPoint(0, 0)).contains(device));
            EXPECT_TRUE(flushedOnDevice(logical, ratio, offset).contains(device));
          }
        }
      }
    }
  }
}

TEST(DeviceRegion, WholeRatiosRepaintNoMoreThanTheTile) {
  // At ratio 1 and 2 logical pixels fall on device pixels: the rectangle is the tile's own.
  EXPECT_EQ(logicalRepaintRect(QRect(16, 48, 16, 16), 1, QPoint(0, 25), QSize(400, 402)),
            QRect(16, 23, 16, 16));
  EXPECT_EQ(logicalRepaintRect(QRect(32, 64, 16, 16), 2, QPoint(0, 25), QSize(400, 402)), QRect(16, 7, 8, 8));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The comparison baseline: the same segments replayed with QPainter's exclusive-or raster op.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <map>
#include <vector>

#include "bench/bench_scene.h"

class QPainterReplay {
 public:
  // Parses every segment once, as the surface does, into QPainter's own terms.
  explicit QPainterReplay(const std::vector<BenchSegment>& segments);
  void begin(QImage& image);
  void end();
  void draw(const DrawCall& call);

 private:
  struct Op {
    enum Kind { Colour, Transform, Polyline, Dot, Ellipse };
    Kind kind = Colour;
    QRgb colour = 0;
    bool add = false;
    QTransform transform;  // Transform: the matrix; Ellipse: unit circle to the figure in shape units
    QPolygonF points;
    qreal radius = 0;
  };
  std::map<int, std::vector<Op>> segments_;
  QPainter painter_;
  QTransform toDevice_;
  QPen pen_;
};

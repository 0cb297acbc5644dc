// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Our retained-mode drawing surface: segments of drawing orders, model and view transforms,
// exclusive-or drawing into a back buffer, and a front buffer that takes only what changed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/game_window.h"
#include "render/matrix.h"
#include "render/pixel_buffer.h"

enum class TransformMode {
  Replace,  // the given matrix becomes the model transform
  Add,      // the given matrix is applied after the one in force
};

// The mix values the game's segments use.
inline constexpr int mixXor = 4;
inline constexpr int backMixLeaveAlone = 5;
// Further foreground mixes a segment may set: overpaint replaces the pixel, leave-alone draws
// nothing. Any other value draws exclusive-or, the surface's own mix.
inline constexpr int mixOverpaint = 2;
inline constexpr int mixLeaveAlone = 5;

// Codes that lastError() holds after a failing call (shown in hexadecimal by reportSurfaceError).
inline constexpr uint32_t surfaceErrorInvalidSegmentId = 0x2001;  // not within 1..maxSegmentId
inline constexpr uint32_t surfaceErrorSegmentOpen = 0x2002;       // open or draw while one is open
inline constexpr uint32_t surfaceErrorNoSegmentOpen = 0x2003;     // close with none open
inline constexpr uint32_t surfaceErrorSingularView = 0x2004;      // the view cannot be inverted

struct SegmentData;  // parsed primitives of one segment; defined in the implementation

// A rectangle of device pixels, rows counted from the top as in memory.
struct PixelRect {
  int x, y, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Surface {
 public:
  explicit Surface(int width = 0, int height = 0);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Both buffers take the new size (device pixels) and turn black; all of it counts as changed.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  static constexpr int maxSegmentId = 0xFFFF;

  // While a segment is open, drawing calls are recorded into it and nothing is drawn.
  // Opening an id that holds a segment starts it afresh. Opening fails for an id outside
  // 1..maxSegmentId and while another segment is open; closing fails when none is open.
  bool openSegment(int id);
  bool closeSegment();
  void deleteSegment(int id);  // harmless for an id that holds nothing; ends recording into it
  bool segmentExists(int id) const;
  // Appends an order stream, taken as stored; unknown orders are skipped by the framing rules,
  // and an order running past the end ends the stream there. Ignored when no segment is open.
  void putData(std::span<const uint8_t> orders);

  // Recorded into the open segment; ignored when none is open. Lines that follow one another
  // without a move in between join into one figure, as consecutive line orders do.
  void move(Point p);
  void line(Point p);  // a line from a point to itself is one dot
  void polyLine(std::span<const Point> points);
  void setMix(int mix);
  void setBackMix(int mix);

  // Outside a segment: the colour for primitives that set none. Inside: recorded.
  void setColor(uint32_t rgb);
  // Outside a segment: sets the model transform (Add: the given matrix after the current one).
  // Inside: recorded; Add applies it after the transform in force for the rest of the
  // segment, Replace puts it in place of the drawing object's transform.
  bool setModelTransform(const Matrix& m, TransformMode mode = TransformMode::Replace);
  const Matrix& modelTransform() const { return model_; }

  // The view maps world units to window pixels: the client area's pixels at device pixel ratio 1.
  const Matrix& viewMatrix() const { return view_; }
  void setViewMatrix(const Matrix& m) { view_ = m; }

  // Device pixels per window pixel, devicePixels / windowPixels (both positive; 1 / 1 unless set):
  // applied after the view, exactly, so that a field 100·N window pixels wide fills 100·N·r device
  // pixels with lines one device pixel wide.
  void setDeviceScale(int devicePixels, int windowPixels);
  int deviceScaleNumerator() const { return deviceNum_; }
  // The side in device pixels of the square each pixel of a line is drawn as (1 unless set): a
  // picture that the desktop scales down on its way to the screen needs lines wide enough that
  // none falls between the pixels it keeps.
  void setStrokeWidth(int devicePixels) { stroke_ = devicePixels > 1 ? devicePixels : 1; }
  int strokeWidth() const { return stroke_; }
  int deviceScaleDenominator() const { return deviceDen_; }
  // The width in window pixels: 100·N for a field of window size N at any device scale.
  int windowWidth() const { return static_cast<int>(static_cast<int64_t>(width_) * deviceDen_ / deviceNum_); }

  // Replays the segment through the model transform and then the view, each pixel XORed
  // with the colour; within one figure (a connected run of lines, or a full arc) each pixel
  // is XORed once. A second identical draw restores the pixels. Drawing an id that holds no
  // segment draws nothing and succeeds; drawing while a segment is open fails.
  bool drawSegment(int id);

  // Every pixel black; it costs what the picture holds (the chunks shown in colour and those
  // drawn since the last present), not the frame.
  void fillBlack();

  // The world point under a window pixel: the inverse of the view with the identity model,
  // each coordinate truncated toward zero. A view that cannot be inverted gives (0, 0) and
  // sets lastError().
  Point deviceToWorld(Point device) const;

  // Device pixels count from the bottom-left, y up; outside the buffer reads 0.
  uint32_t pixel(int x, int y) const;
  const PixelBuffer& backBuffer() const { return back_; }  // rows top first, 0x00RRGGBB

  // Copies what drawing changed since the last present (in chunks of 16 pixels of memory) to the
  // front buffer, and adds where it lies to the changed region, under the surface's own lock.
  void present();
  // The region presented since the last call, as rectangles of whole 16 × 16 tiles in bands of
  // rows (top to bottom, left to right, none touching another of its band), and forgets it.
  std::vector<PixelRect> takeChangedRegion();
  // Whether a present changed pixels the window has not taken yet: without that a frame has
  // nothing to show, and the window need not hear of it.
  bool hasChangedRegion() const;
  // Calls `show` with the front buffer (rows top first, 0x00RRGGBB as the back buffer holds them)
  // under the same lock.
  void withFrontBuffer(const std::function<void(const uint32_t* pixels, int width, int height)>& show) const;

  static constexpr int regionTile = 16;

  // The code of the most recent failing call (0 before any); a later success leaves it.
  uint32_t lastError() const { return lastError_; }

  // Whether the shape library is built into this surface's segments: set by buildShapeLibrary,
  // cleared by deleteShapeLibrary, which deletes only a library that was built.
  bool shapesBuilt() const { return shapesBuilt_; }
  void setShapesBuilt(bool built) { shapesBuilt_ = built; }

  // The window the surface is shown in, which the game's requests go to (sounds, dialogs, error
  // boxes, repaints); a do-nothing window while none is set. Any thread.
  GameWindow& window() const {
    GameWindow* const shown = window_.load();
    return shown ? *shown : noWindow_;
  }
  // Shows the surface in `window` (null: none) from now on; the window outlives that.
  void showIn(GameWindow* window) { window_.store(window); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_ = 0;
  int height_ = 0;
  // The two frame-sized buffers: the game draws into the back one while the window shows the
  // front one; everything else is a small fraction of a frame. Each takes memory only where
  // something has been drawn.
  PixelBuffer back_;
  PixelBuffer front_;
  bool drawnSincePresent_ = false;
  // Under frontLock_: 16 × 16 tiles presented but not yet taken by the window.
  std::vector<uint8_t> pendingTiles_;
  int tilesWide_ = 0;
  int tilesHigh_ = 0;
  uint64_t rowReciprocal_ = 0;  // 2^40 / width, rounded up: a row without a division
  bool tilesPending_ = false;
  mutable std::mutex frontLock_;
  Matrix model_ = identityMatrix;
  Matrix view_ = identityMatrix;
  int deviceNum_ = 1;
  int deviceDen_ = 1;
  int stroke_ = 1;
  uint32_t colour_ = 0xFFFFFF;
  mutable uint32_t lastError_ = 0;
  bool shapesBuilt_ = false;
  std::atomic<GameWindow*> window_{nullptr};
  mutable NullGameWindow noWindow_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The field's pixels onto the client's X window through the program's own X connection.
#include "shell/x_field_painter.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t fieldDepth = 24;
// The fixed part of a core PutImage request, which counts toward the server's request limit and so
// comes off the room left for pixels.
constexpr uint32_t putImageHeaderBytes = 24;
// Large enough that a whole field goes in a few requests, small enough that the server serves
// the others between them.
constexpr uint32_t largestPutBytes = 256 * 1024;

// Null without an application object or on a platform other than X11. The connection belongs to
// Qt, so the painter never disconnects it.
xcb_connection_t* programConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// A depth-24 window of this screen shows a word 0x..RRGGBB as that colour.
bool isRgbVisual(const xcb_screen_t& screen, xcb_visualid_t id) {
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
    if (depths.data->depth != fieldDepth) continue;
    for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == id)
        return (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                v.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
               v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
  }
  return false;
}

// Whether the server takes shared memory as a file descriptor, which it can map without the
// program's memory having a name on the machine.
bool serverTakesSharedMemory(xcb_connection_t* connection) {
  // This reply is cached by xcb and belongs to the connection, so it must not be freed, unlike the
  // version reply below.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
  if (!extension || !extension->present) return false;
  xcb_shm_query_version_reply_t* version =
      xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
  // Descriptor passing came with MIT-SHM 1.2: 1.1 fails here, 1.2 and 2.0 pass. A null reply
  // counts as no.
  const bool takesDescriptors =
      version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
  std::free(version);
  return takesDescriptors;
}

const xcb_screen_t* screenOfRoot(xcb_connection_t* connection, xcb_window_t root) {
  for (auto s = xcb_setup_roots_iterator(xcb_get_setup(connection)); s.rem; xcb_screen_next(&s))
    if (s.data->root == root) return s.data;
  return nullptr;
}

}  // namespace

std::unique_ptr<XFieldPainter> XFieldPainter::forScreen() {
  xcb_connection_t* connection = programConnection();
  if (!connection || xcb_connection_has_error(connection)) return nullptr;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // Pixel words are sent as they lie in memory, so a server of the other byte order would read the
  // colour bytes reversed.
  const bool sameByteOrder =
      (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == (std::endian::native == std::endian::little);
  bool wordPixels = false;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == fieldDepth) wordPixels = f.data->bits_per_pixel == 32;
  // The first screen's root stands for the painter; canPaint later turns away windows under
  // another root.
  const auto screens = xcb_setup_roots_iterator(setup);
  if (!sameByteOrder || !wordPixels || !screens.rem) return nullptr;
  return std::unique_ptr<XFieldPainter>(new XFieldPainter(connection, screens.data->root));
}

// X lets a graphics context draw only on drawables with the root and depth of the one it was
// created on, hence the root comparison in canPaint.
XFieldPainter::XFieldPainter(xcb_connection_t* connection, uint32_t root)
    : connection_(connection), root_(root), gc_(xcb_generate_id(connection)) {
  // The server reads the values in ascending order of the mask bits, so foreground must stay
  // before graphics exposures.
  const uint32_t values[] = {0, 0};  // black, and no exposure events for what is put
  xcb_create_gc(connection_, gc_, root_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
  // xcb gives the limit in units of four bytes. A limit of 65535 units leaves 262140 - 24 = 262116
  // bytes, just under the cap; a larger limit ends at the cap of 262144.
  rowsAtOnceBytes_ =
      std::min(largestPutBytes, xcb_get_maximum_request_length(connection_) * 4 - putImageHeaderBytes);
}

XFieldPainter::~XFieldPainter() {
  // The connection goes with the application; a painter outliving it has nothing to free.
  if (qGuiApp && programConnection() == connection_) {
    // Detaching and freeing are only queued requests, so the flush must come last to send them.
    dropShared();
    xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
  } else if (shared_) {
    // Without the connection only the program's own mapping can be given back.
    munmap(shared_, static_cast<size_t>(sharedStride_) * sharedRows_ * 4);
  }
}

void XFieldPainter::dropShared() {
  if (!shared_) return;
  // The server serves the detach after every put before it, so none reads the segment after.
  xcb_shm_detach(connection_, segment_);
  // The length must equal the one mapped in shareFor, so the stride and row count are cleared only
  // afterwards.
  munmap(shared_, static_cast<size_t>(sharedStride_) * sharedRows_ * 4);
  shared_ = nullptr;
  sharedStride_ = sharedRows_ = 0;
}

bool XFieldPainter::shareFor(int stride, int rows) {
  if (shared_ && stride == sharedStride_ && rows == sharedRows_) return true;
  dropShared();
  if (sharingRefused_ || stride <= 0 || rows <= 0) return false;
  // Every failing return below leaves this set, so later puts take the socket path without asking
  // the server again.
  sharingRefused_ = true;  // until the server has taken the segment
  if (!serverTakesSharedMemory(connection_)) return false;
  const size_t bytes = static_cast<size_t>(stride) * rows * 4;
  const int fd = memfd_create("tibbon-field", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* memory = MAP_FAILED;
  // A new memfd is empty; it needs its full length before the mapping can be touched.
  if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
    memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return false;
  }
  // The request hands the descriptor on and closes it here.
  const uint32_t segment = xcb_generate_id(connection_);
  // The checked attach waits for the server's answer, so the segment is used only once it exists
  // there. The final 1 attaches it read-only, as the server only reads pixels.
  xcb_generic_error_t* error =
      xcb_request_check(connection_, xcb_shm_attach_fd_checked(connection_, segment, fd, 1));
  if (error) {
    std::free(error);
    munmap(memory, bytes);
    return false;
  }
  sharingRefused_ = false;
  shared_ = static_cast<uint32_t*>(memory);
  segment_ = segment;
  sharedStride_ = stride;
  sharedRows_ = rows;
  return true;
}

bool XFieldPainter::canPaint(WId window) {
  if (window == checkedWindow_) return windowUsable_;
  // Remembered before the answers arrive, so a window whose queries fail also counts as unusable
  // without being asked about again.
  checkedWindow_ = window;
  windowUsable_ = false;
  const auto id = static_cast<xcb_window_t>(window);
  // Both requests go out before either reply is awaited, which costs one round trip instead of
  // two.
  const auto geometryAsked = xcb_get_geometry(connection_, id);
  const auto attributesAsked = xcb_get_window_attributes(connection_, id);
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection_, geometryAsked, nullptr);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection_, attributesAsked, nullptr);
  if (geometry && attributes && geometry->depth == fieldDepth) {
    const xcb_screen_t* screen = screenOfRoot(connection_, geometry->root);
    windowUsable_ = screen && geometry->root == root_ && isRgbVisual(*screen, attributes->visual);
  }
  std::free(geometry);
  std::free(attributes);
  return windowUsable_;
}

QPoint XFieldPainter::placeOn(WId window, WId topLevel, QPoint qtPlace) {
  // The Qt position only signals movement; the result itself comes from the server.
  if (window == placedWindow_ && topLevel == placedTopLevel_ && qtPlace == placedQt_) return placeOnTopLevel_;
  xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
      connection_,
      xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window),
                                static_cast<xcb_window_t>(topLevel), 0, 0),
      nullptr);
  // A failed query gives (0, 0) and leaves the remembered place alone, so the next call asks
  // again.
  if (!place) return {};
  placedWindow_ = window;
  placedTopLevel_ = topLevel;
  placedQt_ = qtPlace;
  placeOnTopLevel_ = QPoint(place->dst_x, place->dst_y);
  std::free(place);
  return placeOnTopLevel_;
}

void XFieldPainter::put(WId window, const uint32_t* pixels, int stride, int rows, QRect source, QPoint to) {
  if (source.isEmpty()) return;
  const auto id = static_cast<xcb_window_t>(window);
  if (shareFor(stride, rows)) {
    for (int row = source.top(); row <= source.bottom(); ++row) {
      // The copy has the buffer's stride, so one index serves both: with stride 800, row 10 and
      // left 5 it is 8005.
      const size_t first = static_cast<size_t>(row) * stride + source.left();
      std::memcpy(shared_ + first, pixels + first, static_cast<size_t>(source.width()) * 4);
    }
    // The 0 before the segment asks for no completion event, and the last 0 is the offset of the
    // image in it.
    xcb_shm_put_image(connection_, id, gc_, static_cast<uint16_t>(stride), static_cast<uint16_t>(rows),
                      static_cast<uint16_t>(source.left()), static_cast<uint16_t>(source.top()),
                      static_cast<uint16_t>(source.width()), static_cast<uint16_t>(source.height()),
                      static_cast<int16_t>(to.x()), static_cast<int16_t>(to.y()), fieldDepth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
    return;
  }
  const auto width = static_cast<uint32_t>(source.width());
  // Whole rows lie one after another in the buffer and go several to a request; part rows one
  // to a request, straight from where they lie.
  const int rowsAtOnce =
      source.width() == stride ? std::max<int>(1, static_cast<int>(rowsAtOnceBytes_ / (width * 4))) : 1;
  // At width 800 a row takes 3200 bytes, so 262116 bytes hold 81 rows, and 800 whole rows go as
  // nine requests of 81 and one of 71. The minimum of one row keeps this loop advancing when a row
  // exceeds the limit.
  for (int row = 0; row < source.height(); row += rowsAtOnce) {
    const int count = std::min(rowsAtOnce, source.height() - row);
    const uint32_t* first = pixels + static_cast<size_t>(source.top() + row) * stride + source.left();
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, id, gc_, static_cast<uint16_t>(width),
                  static_cast<uint16_t>(count), static_cast<int16_t>(to.x()),
                  static_cast<int16_t>(to.y() + row), 0, fieldDepth, width * 4 * static_cast<uint32_t>(count),
                  reinterpret_cast<const uint8_t*>(first));
  }
}

void XFieldPainter::fillBlack(WId window, QRect rect) {
  if (rect.isEmpty()) return;
  const xcb_rectangle_t r = {static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                             static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height())};
  // The context's foreground of 0 makes the fill black.
  xcb_poly_fill_rectangle(connection_, static_cast<xcb_window_t>(window), gc_, 1, &r);
}

// Neither put nor fillBlack flushes, so a caller must end a batch with this or the requests may
// stay in xcb's buffer.
void XFieldPainter::flush() { xcb_flush(connection_); }

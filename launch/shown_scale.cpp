// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The outputs' logical sizes (xdg-output) against their modes (wl_output), read on a connection of
// the program's own so that nothing of Qt's objects or event queue is touched.
#include "launch/shown_scale.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The xdg-output protocol (version 2), whose interface tables the system's Wayland library does
// not carry. Its tables live as long as the one connection that uses them, which keeps them out of
// the program's globals: libwayland takes them through pointers to non-const.
struct XdgOutputProtocol {
  // libwayland reads one type entry per argument, null for one that is no object. Two nulls cover
  // the longest signature used with this table, "ii".
  const wl_interface* noTypes[2] = {nullptr, nullptr};
  const wl_interface* getOutputTypes[2] = {&output, &wl_output_interface};
  // A message's place in its array is its opcode, so the order is part of the protocol. In the
  // signatures "n" is a new object, "o" an existing one, "i" an integer and "s" a string; a
  // leading 2 marks an event that exists from version 2 on.
  wl_message managerRequests[2] = {{"destroy", "", noTypes}, {"get_xdg_output", "no", getOutputTypes}};
  wl_message outputRequests[1] = {{"destroy", "", noTypes}};
  wl_message outputEvents[5] = {{"logical_position", "ii", noTypes},
                                {"logical_size", "ii", noTypes},
                                {"done", "", noTypes},
                                {"name", "2s", noTypes},
                                {"description", "2s", noTypes}};
  // The numbers are the version, then the request and event counts, which must match the arrays
  // above.
  wl_interface manager = {"zxdg_output_manager_v1", 2, 2, managerRequests, 0, nullptr};
  wl_interface output = {"zxdg_output_v1", 2, 1, outputRequests, 5, outputEvents};
  XdgOutputProtocol() = default;
  // The tables point at each other inside this object, so a copy would still point into the
  // original.
  XdgOutputProtocol(const XdgOutputProtocol&) = delete;
  XdgOutputProtocol& operator=(const XdgOutputProtocol&) = delete;
};
// Indices into managerRequests and outputRequests; both interfaces have "destroy" at 0.
constexpr uint32_t getXdgOutput = 1;
constexpr uint32_t destroyRequest = 0;

// libwayland calls these by event number through a plain array of function pointers, so their
// order and parameters must match outputEvents.
struct XdgOutputListener {
  void (*logicalPosition)(void*, wl_proxy*, int32_t, int32_t);
  void (*logicalSize)(void*, wl_proxy*, int32_t, int32_t);
  void (*done)(void*, wl_proxy*);
  void (*name)(void*, wl_proxy*, const char*);
  void (*description)(void*, wl_proxy*, const char*);
};

struct Output {
  wl_output* output = nullptr;
  wl_proxy* xdg = nullptr;
  ShownOutput shown;
  bool turned = false;  // a quarter turn: the mode's sides swap on the screen
};

struct Registry {
  const XdgOutputProtocol* protocol;
  // Each Output's address is handed to libwayland as listener data; the unique_ptr keeps it fixed
  // while the vector grows.
  std::vector<std::unique_ptr<Output>> outputs;
  wl_proxy* manager = nullptr;
};

// The transform's odd values (1, 3, 5, 7) are the quarter turns, with or without a flip. The
// outputs are bound at version 2 at most, so the last two callbacks, which belong to version 4,
// only fill their places.
const wl_output_listener outputListener = {
    [](void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
       int32_t transform) { static_cast<Output*>(data)->turned = (transform & 1) != 0; },
    [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
      // An output may announce modes it is not using; those must not overwrite the current one.
      if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
      auto* o = static_cast<Output*>(data);
      o->shown.modeWidth = width;
      o->shown.modeHeight = height;
    },
    [](void*, wl_output*) {},
    [](void* data, wl_output*, int32_t scale) { static_cast<Output*>(data)->shown.bufferScale = scale; },
    [](void*, wl_output*, const char*) {},
    [](void*, wl_output*, const char*) {},
};

const XdgOutputListener xdgListener = {
    [](void* data, wl_proxy*, int32_t x, int32_t y) {
      auto* o = static_cast<Output*>(data);
      o->shown.x = x;
      o->shown.y = y;
    },
    [](void* data, wl_proxy*, int32_t width, int32_t height) {
      auto* o = static_cast<Output*>(data);
      o->shown.width = width;
      o->shown.height = height;
    },
    [](void*, wl_proxy*) {},
    [](void* data, wl_proxy*, const char* name) {
      static_cast<Output*>(data)->shown.name = name ? name : "";
    },
    [](void*, wl_proxy*, const char*) {},
};

// Globals may arrive in any order, so this only binds them; the xdg objects, which need both the
// manager and an output, are made after the round trip.
const wl_registry_listener registryListener = {
    [](void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version) {
      auto* r = static_cast<Registry*>(data);
      if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto o = std::make_unique<Output>();
        o->output = static_cast<wl_output*>(
            wl_registry_bind(registry, id, &wl_output_interface, version < 2 ? version : 2));
        wl_output_add_listener(o->output, &outputListener, o.get());
        r->outputs.push_back(std::move(o));
      } else if (std::strcmp(interface, r->protocol->manager.name) == 0) {
        r->manager = static_cast<wl_proxy*>(
            wl_registry_bind(registry, id, &r->protocol->manager, version < 2 ? version : 2));
      }
    },
    [](void*, wl_registry*, uint32_t) {},
};

}  // namespace

// The name decides first, then an exact match of position and size. An empty name is skipped, or
// it would match the first output that reported none. 0 means that no output matched.
double bufferScalingOf(const std::vector<ShownOutput>& outputs, const std::string& name, int x, int y,
                       int width, int height) {
  for (const ShownOutput& o : outputs)
    if (!name.empty() && o.name == name) return o.bufferScaling();
  for (const ShownOutput& o : outputs)
    if (o.x == x && o.y == y && o.width == width && o.height == height) return o.bufferScaling();
  return 0;
}

// Blocks for up to two round trips to the compositor. The list is empty without a connection,
// without the xdg-output manager or when a round trip fails.
std::vector<ShownOutput> waylandOutputs() {
  std::vector<ShownOutput> shown;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return shown;
  // The proxies keep pointers into this object, so it must stay alive until they are destroyed
  // below.
  const XdgOutputProtocol protocol;
  Registry r{&protocol, {}, nullptr};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &r);
  if (wl_display_roundtrip(display) >= 0 && r.manager) {
    for (auto& o : r.outputs) {
      // The null holds the place of the new object's id, which libwayland fills in.
      o->xdg = wl_proxy_marshal_constructor(r.manager, getXdgOutput, &protocol.output, nullptr, o->output);
      wl_proxy_add_listener(
          o->xdg, reinterpret_cast<void (**)()>(const_cast<XdgOutputListener*>(&xdgListener)), o.get());
    }
    // The outputs' modes came with the first round trip's binding; their logical sizes with this one.
    if (wl_display_roundtrip(display) >= 0)
      for (auto& o : r.outputs) {
        // A 1920 by 1080 mode on an output turned by a quarter becomes 1080 by 1920, so its sides
        // line up with the logical size, which is already turned.
        ShownOutput s = o->shown;
        if (o->turned) std::swap(s.modeWidth, s.modeHeight);
        shown.push_back(s);
      }
  }
  // Runs after a failed round trip too. The marshal call queues the protocol's destroy request,
  // while wl_proxy_destroy frees only the client's side; every proxy must go before the display is
  // disconnected.
  for (auto& o : r.outputs) {
    if (o->xdg) {
      wl_proxy_marshal(o->xdg, destroyRequest);
      wl_proxy_destroy(o->xdg);
    }
    wl_output_destroy(o->output);
  }
  if (r.manager) {
    wl_proxy_marshal(r.manager, destroyRequest);
    wl_proxy_destroy(r.manager);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return shown;
}

// Gives 0 for a null screen, on a platform other than Wayland or when no output matches. Each call
// opens a new connection, so the answer is current but not cheap.
double bufferScaling(const QScreen* screen) {
  if (!screen || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return 0;
  const QRect g = screen->geometry();
  return bufferScalingOf(waylandOutputs(), screen->name().toStdString(), g.x(), g.y(), g.width(), g.height());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Gives a headless wlroots compositor's seat a pointer for as long as it runs, so that the seat's
// own cursor commands reach the programs on it.
#include <poll.h>
#include <wayland-client.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// The pointer's part of the wlroots virtual-pointer protocol (version 1): the manager's create
// request and the pointer's destroy; nothing else is sent.
struct VirtualPointerProtocol {
  const wl_interface* types[2] = {&wl_seat_interface, &pointer};
  wl_message managerRequests[2] = {{"create_virtual_pointer", "?on", types}, {"destroy", "", types}};
  wl_message pointerRequests[1] = {{"destroy", "", types}};
  wl_interface manager = {"zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};
  wl_interface pointer = {"zwlr_virtual_pointer_v1", 1, 1, pointerRequests, 0, nullptr};
};

struct Globals {
  const VirtualPointerProtocol* protocol;
  wl_proxy* manager = nullptr;
};

const wl_registry_listener registryListener = {
    [](void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t) {
      auto* g = static_cast<Globals*>(data);
      if (std::strcmp(interface, g->protocol->manager.name) == 0)
        g->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, id, &g->protocol->manager, 1));
    },
    [](void*, wl_registry*, uint32_t) {},
};

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
    return 1;
  }
  const VirtualPointerProtocol protocol;
  Globals g{&protocol};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &g);
  wl_display_roundtrip(display);
  if (!g.manager) {
    std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
    return 1;
  }
  wl_proxy_marshal_constructor(g.manager, 0, &protocol.pointer, nullptr, nullptr);
  if (wl_display_roundtrip(display) < 0) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  // Until the compositor goes or a signal ends the process.
  pollfd fd{wl_display_get_fd(display), POLLIN, 0};
  while (poll(&fd, 1, -1) >= 0 && wl_display_dispatch(display) >= 0) {
  }
  return 0;
}

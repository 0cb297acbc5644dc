// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Gives a headless wlroots compositor's seat a keyboard and types on it: each line read from
// stdin is a list of keys such as "alt+g n F11", each pressed and released in turn (its
// modifiers held around it) on a US layout; "done" is printed once the compositor has them all.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The keyboard's part of the virtual-keyboard protocol (version 1): the manager's create request
// and the keyboard's keymap, key, modifiers and destroy.
struct VirtualKeyboardProtocol {
  const wl_interface* types[2] = {&wl_seat_interface, &keyboard};
  wl_message managerRequests[1] = {{"create_virtual_keyboard", "on", types}};
  wl_message keyboardRequests[4] = {
      {"keymap", "uhu", types}, {"key", "uuu", types}, {"modifiers", "uuuu", types}, {"destroy", "", types}};
  wl_interface manager = {"zwp_virtual_keyboard_manager_v1", 1, 1, managerRequests, 0, nullptr};
  wl_interface keyboard = {"zwp_virtual_keyboard_v1", 1, 4, keyboardRequests, 0, nullptr};
};
enum KeyboardRequest : uint32_t { Keymap = 0, Key = 1, Modifiers = 2 };

struct Globals {
  const VirtualKeyboardProtocol* protocol;
  wl_proxy* manager = nullptr;
  wl_seat* seat = nullptr;
};

const wl_registry_listener registryListener = {
    [](void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t) {
      auto* g = static_cast<Globals*>(data);
      if (std::strcmp(interface, g->protocol->manager.name) == 0)
        g->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, id, &g->protocol->manager, 1));
      else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, id, &wl_seat_interface, 1));
    },
    [](void*, wl_registry*, uint32_t) {},
};

// The keycode whose first level on the first layout is the keysym named `name`, or 0.
xkb_keycode_t keycodeFor(xkb_keymap* keymap, const std::string& name) {
  xkb_keysym_t wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
  if (wanted == XKB_KEY_NoSymbol) wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
  if (wanted == XKB_KEY_NoSymbol) return 0;
  for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); ++code) {
    const xkb_keysym_t* syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms);
    for (int i = 0; i < n; ++i)
      if (syms[i] == wanted) return code;
  }
  return 0;
}

std::string modifierKey(const std::string& name) {
  if (name == "alt") return "Alt_L";
  if (name == "ctrl" || name == "control") return "Control_L";
  if (name == "shift") return "Shift_L";
  if (name == "super") return "Super_L";
  return name;
}

class Typist {
 public:
  Typist(wl_proxy* keyboard, xkb_keymap* keymap)
      : keyboard_(keyboard), state_(xkb_state_new(keymap)), keymap_(keymap) {}
  ~Typist() { xkb_state_unref(state_); }
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  // Presses and releases one "mod+mod+key"; false when a name is no key of the layout.
  bool type(const std::string& combo) {
    std::vector<xkb_keycode_t> codes;
    std::stringstream parts(combo);
    std::string part;
    while (std::getline(parts, part, '+')) {
      const xkb_keycode_t code = keycodeFor(keymap_, modifierKey(part));
      if (code == 0) return false;
      codes.push_back(code);
    }
    for (const xkb_keycode_t code : codes) send(code, XKB_KEY_DOWN);
    std::reverse(codes.begin(), codes.end());
    for (const xkb_keycode_t code : codes) send(code, XKB_KEY_UP);
    return true;
  }

 private:
  void send(xkb_keycode_t code, xkb_key_direction direction) {
    // The protocol carries evdev codes, xkb's less 8.
    wl_proxy_marshal(keyboard_, Key, ++time_, code - 8, direction == XKB_KEY_DOWN ? 1u : 0u);
    if (xkb_state_update_key(state_, code, direction) != 0)
      wl_proxy_marshal(keyboard_, Modifiers, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                       xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                       xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                       xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
  }

  wl_proxy* keyboard_;
  xkb_state* state_;
  xkb_keymap* keymap_;
  uint32_t time_ = 0;
};

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "virtual_keyboard: no Wayland display\n");
    return 1;
  }
  const VirtualKeyboardProtocol protocol;
  Globals g{&protocol};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &g);
  wl_display_roundtrip(display);
  if (!g.manager || !g.seat) {
    std::fprintf(stderr, "virtual_keyboard: the compositor offers no virtual keyboards\n");
    return 1;
  }
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  xkb_keymap* keymap =
      context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  if (!keymap) {
    std::fprintf(stderr, "virtual_keyboard: no US keymap\n");
    return 1;
  }
  // The keymap goes to the compositor as a file, its text and the closing NUL.
  char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  const size_t size = std::strlen(text) + 1;
  const int fd = memfd_create("keymap", MFD_CLOEXEC);
  if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size)) {
    std::fprintf(stderr, "virtual_keyboard: the keymap could not be written\n");
    return 1;
  }
  std::free(text);
  auto* keyboard = wl_proxy_marshal_constructor(g.manager, 0, &protocol.keyboard, g.seat, nullptr);
  wl_proxy_marshal(keyboard, Keymap, static_cast<uint32_t>(XKB_KEYMAP_FORMAT_TEXT_V1), fd,
                   static_cast<uint32_t>(size));
  close(fd);
  if (wl_display_roundtrip(display) < 0) return 1;
  std::printf("ready\n");
  std::fflush(stdout);

  Typist typist(keyboard, keymap);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::stringstream words(line);
    std::string combo;
    while (words >> combo)
      if (!typist.type(combo)) std::fprintf(stderr, "virtual_keyboard: no key %s\n", combo.c_str());
    if (wl_display_roundtrip(display) < 0) return 1;
    std::printf("done\n");
    std::fflush(stdout);
  }
  return 0;
}

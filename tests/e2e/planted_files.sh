#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# The real tibbon started where someone else planted files, one row each: what is planted, how
# the game is left, and how it must end (within its time limit, its exit status, the profile's
# bytes after against before, the line on standard error). Rows that need another user (to own
# what is planted, or to play) or a file system of their own run only as root, in a mount
# namespace of the test's own: the other user is a free user id that only the namespace's copy
# of the account files names, and the mounts end with the namespace. The others always run.
set -euo pipefail

tibbon=$1
# Once more inside a mount namespace of its own, when root may make one.
if [ "$(id -u)" = 0 ] && [ -z "${TIBBON_PLANTED_OWN_MOUNTS:-}" ] &&
  unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private env TIBBON_PLANTED_OWN_MOUNTS=1 bash "$0" "$@"
fi

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=game_window.sh
source "$(dirname "$0")/game_window.sh"

mounts=()
cleanup_mounts() {
  local m
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  cleanup
}
trap cleanup_mounts EXIT

as_root=false other="" other_id=""
[ "$(id -u)" = 0 ] && as_root=true
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
# The other user: the first user and group id that no account has, named in copies of the account
# files that cover the real ones in this namespace only; nothing is added to the machine.
if $as_root && [ -n "${TIBBON_PLANTED_OWN_MOUNTS:-}" ]; then
  for id in $(seq 61000 61999); do
    getent passwd "$id" >/dev/null || getent group "$id" >/dev/null || { other_id=$id; break; }
  done
  if [ -n "$other_id" ]; then
    other=tibbon-other-$other_id
    cp /etc/passwd "$work/passwd" && cp /etc/group "$work/group"
    echo "$other:x:$other_id:$other_id::/nonexistent:/usr/sbin/nologin" >>"$work/passwd"
    echo "$other:x:$other_id:" >>"$work/group"
    mount --bind "$work/passwd" /etc/passwd && mounts+=(/etc/passwd)
    mount --bind "$work/group" /etc/group && mounts+=(/etc/group)
    [ "$(id -un "$other_id" 2>/dev/null)" = "$other" ] || other=""
  fi
fi
have_other=false
if [ -n "$other" ]; then
  have_other=true
  # The other user plays in directories below the work directory, with a runtime directory of
  # their own, and a copy of the game: the build may lie in a home that only its owner enters.
  chmod 711 "$work"
  mkdir "$work/other_runtime" "$work/game"
  chown "$other" "$work/other_runtime"
  chmod 700 "$work/other_runtime"
  cp "$tibbon" "$work/game/tibbon"
  chmod 755 "$work/game" "$work/game/tibbon"
fi
# The other user's primary group has them alone, as a user private group does.
private_group_of_other() {
  local group members
  group=$(id -gn "$other")
  members=$(getent group "$group" | cut -d: -f4)
  [ "$group" = "$other" ] && { [ -z "$members" ] || [ "$members" = "$other" ]; }
}

# A profile of the game's own, so that "unchanged" means something: window size 5, volume 70.
seed_profile() {
  printf '[Tibbon%%20by%%20Quenmar]\nSettings=@ByteArray(\\x1\\0 F\\0\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n' >"$1"
}
# Window size 5 in memory; the save at exit writes size 5 and the save mark.
saved_size_5() {
  local -a saved
  read -r -a saved <<<"$(settings_bytes "$1")"
  (( ${#saved[@]} == 20 )) && [ "${saved[*]:0:3}" = "1 0 32" ] && (( saved[8] == 5 ))
}
# What any save at exit leaves: a 20-byte Settings value that starts with the save mark.
saved_mark() {
  local -a saved
  read -r -a saved <<<"$(settings_bytes "$1")"
  (( ${#saved[@]} == 20 )) && [ "${saved[*]:0:3}" = "1 0 32" ]
}
same_bytes() { cmp -s "$1" "$2"; }

# --- the rows -------------------------------------------------------------------------------------
# Each row's setup makes its directory $dir and sets: `way` (term: SIGTERM; altq: Alt+Q; none:
# the game must end by itself), `status`, `line` (a fixed string the game's standard error must
# hold, or empty for no line of ours about the profile), `check` (a command that must hold after
# the end), and optionally `arguments` and `environment`.
row_fifo_at_settings_lock() {
  mkfifo "$dir/TIBBON.INI.lock"
  way=term status=0 line="" check="[ -p $dir/TIBBON.INI.lock ] && saved_mark $dir/TIBBON.INI"
}
row_directory_at_settings_lock() {
  mkdir "$dir/TIBBON.INI.lock"
  way=altq status=0 line="" check="[ -d $dir/TIBBON.INI.lock ] && saved_mark $dir/TIBBON.INI"
}
row_fifo_at_merge_lock() {
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  mkfifo "$dir/TIBBON.INI.merge.lock"
  way=term status=0
  line="tibbon: cannot lock $dir/TIBBON.INI.merge.lock (it is not a regular file), so the settings are not stored"
  check="same_bytes $dir/TIBBON.INI $work/before && [ -p $dir/TIBBON.INI.merge.lock ]"
}
row_directory_at_merge_lock() {
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  mkdir "$dir/TIBBON.INI.merge.lock"
  way=altq status=0
  line="tibbon: cannot lock $dir/TIBBON.INI.merge.lock (it is not a regular file), so the settings are not stored"
  check="same_bytes $dir/TIBBON.INI $work/before && [ -d $dir/TIBBON.INI.merge.lock ]"
}
row_symlink_to_another_users_file() {
  $have_other || return 1
  seed_profile "$work/theirs"
  chown "$other" "$work/theirs"
  cp "$work/theirs" "$work/before"
  ln -s "$work/theirs" "$dir/TIBBON.INI"
  way=term status=0
  line="tibbon: $dir/TIBBON.INI is not a Tibbon profile (it is a symbolic link to a file of another user)"
  check="same_bytes $work/theirs $work/before && [ -L $dir/TIBBON.INI ]"
}
row_another_users_open_data_directory() {
  $have_other || return 1
  mkdir -p "$dir/data/tibbon"
  chown "$other" "$dir/data/tibbon"
  chmod 0777 "$dir/data/tibbon"
  # What the other user would have the game write: a link to a name of their choosing.
  ln -s "$dir/chosen" "$dir/data/tibbon/TIBBON.INI"
  arguments=--xdg-profile environment="XDG_DATA_HOME=$dir/data"
  way=term status=0
  line="tibbon: $dir/data/tibbon is not the player's own directory (it belongs to another user)"
  check="[ ! -e $dir/chosen ] && [ ! -e $dir/TIBBON.INI ] && [ \"\$(ls -A $dir/data/tibbon)\" = TIBBON.INI ]"
}
row_directory_name_not_utf8() {
  # Latin-1 "café" under the C locale: the profile lands in it, not in a sibling.
  local parent=$dir
  dir="$dir/caf$(printf '\351')"
  mkdir "$dir"
  seed_profile "$dir/TIBBON.INI"
  environment="LANG=C LC_ALL=C"
  way=term status=0 line=""
  check="saved_size_5 '$dir/TIBBON.INI' && [ \"\$(ls -A $parent | wc -l)\" = 1 ]"
}
row_full_file_system() {
  $as_root || return 1
  mount -t tmpfs -o size=64k tibbon-test "$dir" || return 1
  mounts+=("$dir")
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  head -c 1M /dev/zero >"$dir/filler" 2>/dev/null || true
  way=term status=0 line="tibbon: cannot write $dir/TIBBON.INI: No space left on device"
  check="same_bytes $dir/TIBBON.INI $work/before"
}
row_read_only_file_system() {
  $as_root || return 1
  mount -t tmpfs -o size=64k tibbon-test "$dir" || return 1
  mounts+=("$dir")
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  mount -o remount,ro "$dir"
  way=altq status=0
  line="tibbon: cannot lock $dir/TIBBON.INI.merge.lock (Read-only file system), so the settings are not stored"
  check="same_bytes $dir/TIBBON.INI $work/before"
}
row_merge_lock_held_by_a_live_process() {
  command -v flock >/dev/null || return 1
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  : >"$dir/TIBBON.INI.merge.lock"
  # One process that holds the lock, as a copy of the game storing at that moment would.
  bash -c 'exec 9<"$1" && flock 9 && exec sleep 60' holder "$dir/TIBBON.INI.merge.lock" >/dev/null 2>&1 &
  holder=$!
  pids+=("$holder")
  limit=5 wait_for held_elsewhere "$dir/TIBBON.INI.merge.lock" || return 1
  way=term status=0
  line="tibbon: cannot lock $dir/TIBBON.INI.merge.lock (another copy of the game holds it), so the settings are not stored"
  check="same_bytes $dir/TIBBON.INI $work/before && kill $holder"
}
held_elsewhere() { ! flock -n "$1" true; }
# A sticky directory that everyone may write to, as /tmp: the player's own profile serves, one
# that another user put there does not.
row_sticky_shared_directory() {
  chmod 1777 "$dir"
  way=term status=0 line="" check="saved_mark $dir/TIBBON.INI"
}
row_another_users_profile_in_a_sticky_directory() {
  $have_other || return 1
  chmod 1777 "$dir"
  seed_profile "$dir/TIBBON.INI"
  chown "$other" "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  way=term status=0
  line="tibbon: $dir/TIBBON.INI is not a Tibbon profile (it belongs to another user, in a directory that others can write to)"
  check="same_bytes $dir/TIBBON.INI $work/before && [ \"\$(stat -c %U $dir/TIBBON.INI)\" = $other ]"
}
row_players_own_open_directory() {
  chmod 0777 "$dir"
  way=term status=0
  line="tibbon: $dir is not the player's own directory (other users can write to it)"
  check="[ ! -e $dir/TIBBON.INI ]"
}
# Played by the other user: a directory of theirs that their private group may write to, as
# Debian's umask 002 makes it, keeps the profile.
row_private_group_directory() {
  $have_other && private_group_of_other || return 1
  chown "$other:$other" "$dir"
  chmod 2775 "$dir"
  user=$other way=term status=0 line="" check="saved_mark $dir/TIBBON.INI && [ \"\$(stat -c %U $dir/TIBBON.INI)\" = $other ]"
}
row_directory_without_permission() {
  $have_other || return 1
  seed_profile "$dir/TIBBON.INI"
  cp "$dir/TIBBON.INI" "$work/before"
  chown "$other" "$dir" "$dir/TIBBON.INI"
  chmod 0555 "$dir"
  user=$other way=altq status=0
  line="tibbon: cannot lock $dir/TIBBON.INI.merge.lock (Permission denied), so the settings are not stored"
  check="same_bytes $dir/TIBBON.INI $work/before"
}
# Scale factors that leave no usable window: no window, one line, status 1, no profile written.
scale_row() {
  environment="QT_SCALE_FACTOR=$1"
  way=none status=1 line="gives no usable window"
  check="[ ! -e $dir/TIBBON.INI ]"
}
row_scale_0() { scale_row 0; }
row_scale_nan() { scale_row nan; }
row_scale_inf() { scale_row inf; }
row_scale_1e9() { scale_row 1e9; }
row_scale_1e-300() { scale_row 1e-300; }
row_scale_minus_1() { scale_row -1; }

rows=(fifo_at_settings_lock directory_at_settings_lock fifo_at_merge_lock directory_at_merge_lock
  merge_lock_held_by_a_live_process symlink_to_another_users_file another_users_open_data_directory
  sticky_shared_directory another_users_profile_in_a_sticky_directory players_own_open_directory
  private_group_directory directory_without_permission directory_name_not_utf8
  full_file_system read_only_file_system scale_0 scale_nan scale_inf scale_1e9 scale_1e-300 scale_minus_1)

# --- running a row ----------------------------------------------------------------------------------
our_lines() { grep -a '^tibbon: ' "$work/tibbon.log" | grep -av 'no sound device' || true; }

mkdir "$work/rows"
$as_root && chmod 711 "$work/rows"
for row in "${rows[@]}"; do
  dir="$work/rows/$row"
  mkdir "$dir"
  arguments="" environment="" way="" status="" line="" check="" took="" user=""
  if ! "row_$row"; then
    echo "skip $row: needs root (for another user, in a mount namespace of its own, or a file system of its own)"
    continue
  fi
  as=() home=$work/home runtime=$work/runtime
  if [ -n "$user" ]; then
    as=(setpriv --reuid "$user" --regid "$user" --init-groups --)
    home=$dir runtime=$work/other_runtime
  fi
  game=$tibbon
  [ -z "$user" ] || game=$work/game/tibbon
  # shellcheck disable=SC2086
  (cd "$dir" && exec "${as[@]}" env HOME="$home" XDG_RUNTIME_DIR="$runtime" $environment "$game" $arguments) \
    >"$work/tibbon.log" 2>&1 &
  tibbon_pid=$!
  pids+=("$tibbon_pid")
  if [ "$way" = none ]; then
    limit=10 wait_for ended "$tibbon_pid" || fail "$row: the game did not end by itself within 10 s"
    [ -z "$(frame_id)" ] || fail "$row: a window was shown"
  else
    wait_for frame_viewable || fail "$row: no window within 10 s: $(cat "$work/tibbon.log")"
    started=$(now_ms)
    if [ "$way" = term ]; then
      kill -TERM "$tibbon_pid"
      limit=2 wait_for ended "$tibbon_pid" || fail "$row: SIGTERM did not end the game within 2 s"
    else
      for attempt in 1 2 3 4 5; do
        xdotool key alt+q
        limit=2 wait_for ended "$tibbon_pid" && break
      done
      ended "$tibbon_pid" || fail "$row: Alt+Q did not end the game"
    fi
    took=$(( $(now_ms) - started ))
  fi
  got=0
  wait "$tibbon_pid" || got=$?
  [ "$got" = "$status" ] || fail "$row: tibbon ended with $got, not $status: $(cat "$work/tibbon.log")"
  said=$(our_lines)
  if [ -n "$line" ]; then
    [ "$(printf '%s\n' "$said" | grep -c .)" = 1 ] || fail "$row: not one line of ours on standard error: $said"
    grep -aqF -- "$line" <<<"$said" || fail "$row: standard error says '$said', not '$line'"
  else
    [ -z "$said" ] || fail "$row: unexpected line on standard error: $said"
  fi
  eval "$check" || fail "$row: after the end, this does not hold: $check"
  echo "ok $row: ended with $status${took:+ ${took} ms after $way}${line:+; said: $line}"
done

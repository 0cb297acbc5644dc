# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Sourced by the end-to-end scripts: reading a binary value of TIBBON.INI back as bytes.

# The bytes of value $1 ("Settings", "High%20Scores") of the INI file $2 as decimal numbers, one
# line, undoing the escapes with which Qt writes a byte array (@ByteArray(...), \xNN, octal,
# \0, \a \b \f \n \r \t \v, and a backslash before any other character). Nothing when absent.
profile_bytes() {
  perl -ne '
    BEGIN { $key = shift @ARGV }
    next unless /^\Q$key\E=(.*)$/;
    my $v = $1; $v =~ s/^"(.*)"$/$1/; $v =~ s/^\@ByteArray\((.*)\)$/$1/ or next;
    my %named = (a => 7, b => 8, f => 12, n => 10, r => 13, t => 9, v => 11);
    $v =~ s/\\(x[0-9a-fA-F]+|[0-7]+|.)/
      my $e = $1; $e =~ m{^x(.+)} ? chr(hex $1) : $e =~ m{^[0-7]} ? chr(oct $e) : exists $named{$e} ? chr($named{$e}) : $e
    /ge;
    print join(" ", map { ord } split(//, $v)), "\n";' "$1" "$2"
}

# The Settings value of a TIBBON.INI ($1, or the work directory's) as 20 decimal byte values.
settings_bytes() { profile_bytes Settings "${1:-$work/TIBBON.INI}"; }

# Sourced by the end-to-end scripts: the records of a TIBBON.INI as the game stored them.

# The Settings value of a profile ($1, or the work directory's) as 20 decimal byte values,
# undoing Qt's INI escapes.
settings_bytes() {
  perl -ne '
    next unless /^Settings=(.*)$/;
    my $v = $1; $v =~ s/^"(.*)"$/$1/; $v =~ s/^\@ByteArray\((.*)\)$/$1/ or next;
    my %named = (a => 7, b => 8, f => 12, n => 10, r => 13, t => 9, v => 11);
    $v =~ s/\\(x[0-9a-fA-F]+|[0-7]+|.)/
      my $e = $1; $e =~ m{^x(.+)} ? chr(hex $1) : $e =~ m{^[0-7]} ? chr(oct $e) : exists $named{$e} ? chr($named{$e}) : $e
    /ge;
    print join(" ", map { ord } split(//, $v)), "\n";' "${1:-$work/TIBBON.INI}"
}

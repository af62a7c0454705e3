#!/bin/bash
# The include graph of app/ has no circle. A node is a unit: a header with its source
# (foo.h, its private part foo_p.h and foo.cpp, or foo.cpp alone); a unit depends on the units whose headers its files
# include by name (#include "bar.h"). A circle is printed as its units in order.
# Usage: includecircles.sh <source root>
root=${1:?source root}
cd "$root/app" || exit 2
find . \( -name '*.cpp' -o -name '*.h' \) | sort | perl -e '
  my (%unit, %edges);
  my @files = map { chomp; s{^\./}{}; $_ } <STDIN>;
  # A header names its unit by its base name; several folders may not share one.
  for my $f (@files) { (my $b = $f) =~ s{.*/}{}; (my $u = $b) =~ s{(?:_p)?\.(?:h|cpp)$}{}; $unit{$b} = $u; }
  for my $f (@files) {
    (my $u = $f) =~ s{.*/}{}; $u =~ s{(?:_p)?\.(?:h|cpp)$}{};
    open my $fh, "<", $f or die "$f: $!";
    while (<$fh>) {
      next unless /^\s*#\s*include\s+"([^"]+)"/;
      (my $b = $1) =~ s{.*/}{};
      my $to = $unit{$b};
      next unless defined $to && $to ne $u;
      $edges{$u}{$to} = 1;
    }
  }
  # Tarjan: every strongly connected set of more than one unit is a circle.
  my ($index, @stack, %on, %idx, %low, @circles) = (0);
  my $visit;
  $visit = sub {
    my $v = shift;
    $idx{$v} = $low{$v} = $index++;
    push @stack, $v; $on{$v} = 1;
    for my $w (sort keys %{ $edges{$v} || {} }) {
      if (!exists $idx{$w}) { $visit->($w); $low{$v} = $low{$w} if $low{$w} < $low{$v}; }
      elsif ($on{$w}) { $low{$v} = $idx{$w} if $idx{$w} < $low{$v}; }
    }
    if ($low{$v} == $idx{$v}) {
      my @set;
      while (1) { my $w = pop @stack; $on{$w} = 0; push @set, $w; last if $w eq $v; }
      push @circles, [sort @set] if @set > 1;
    }
  };
  my %seen; $seen{$_} = 1 for values %unit;
  $visit->($_) for grep { !exists $idx{$_} } sort keys %seen;
  for my $c (@circles) { print "circle: ", join(" -> ", @$c), "\n"; }
  if (@circles) { print scalar(@circles), " include circle(s) in app/\n"; exit 1; }
'

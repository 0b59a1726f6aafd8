#!/usr/bin/env bash
# Fails when a routine of src/ waits by hand for a server call: `co_await Until` on a flag that only the callbacks of
# an endpoint function set, where `co_await Answer(...)` resumes on a refusal too. An endpoint function is one of the
# API classes (FooApi::Bar, FooAPI::Bar, a post of AppMsgPackDataApi or VoskDataAPI), or a function of src/ that takes
# a callback and calls one of those, however deep, by its class's name (Logic::Fetch, Manager::Instance()->Fetch). A flag counts as set by such a call when it is assigned inside the
# call's arguments, or in a member function that they name (&Class::Method); any other assignment but a reset to
# false, zero or none (or its declaration) makes it a flag of another kind. A wait that must stay says why in a
# comment on its line or the line above that holds "by hand".
set -euo pipefail
cd "$(dirname "$0")/.."

find src -name '*.cpp' -print0 | xargs -0 perl -0777 -e '
  use strict;
  use warnings;

  my %text;
  for my $file (@ARGV) {
    open(my $in, "<", $file) or die "$file: $!";
    local $/;
    my $code = <$in>;
    close $in;
    # Comments and strings say nothing about calls; they are blanked, keeping every line in its place.
    my $plain = $code;
    $plain =~ s{//[^\n]*}{" " x length($&)}ge;
    $plain =~ s{/\*.*?\*/}{my $c = $&; $c =~ s/[^\n]/ /g; $c}gse;
    $plain =~ s{"(?:[^"\\\n]|\\.)*"}{"\"" . (" " x (length($&) - 2)) . "\""}ge;
    $text{$file} = { code => $code, plain => $plain };
  }

  # Balanced, by recursion into the group itself; each holds one group of its own.
  my $parens = qr/(\((?:[^()]++|(?-1))*+\))/;
  my $braces = qr/(\{(?:[^{}]++|(?-1))*+\})/;

  # Functions of src/ that stand for an endpoint function, found until no more are: those whose parameters are the
  # callbacks or records of an endpoint, and those that take a callback and call an endpoint function. A function of a
  # class is known as Class::Name, and in its own folder by its name alone, as a free function is.
  my $api = qr/\b[A-Z]\w*(?:Api|API)::[A-Z]\w*\s*[(>]/;
  my (%wrapper, %nearby);
  my $folder = sub { $_[0] =~ s{/[^/]*$}{}r };
  my $isEndpointCall = sub {
    my ($body, $dir) = @_;
    return 1 if $body =~ $api;
    while ($body =~ /\b(\w+)::(?:Instance\(\)\s*->\s*)?(\w+)\s*\(/g) { return 1 if $wrapper{"$1::$2"} }
    while ($body =~ /(?<![\w:.>])(\w+)\s*(?:<[^<>;]*>)?\s*\(/g) { return 1 if $nearby{$dir}{$1} }
    return 0;
  };
  my @definitions;
  my $keyword = qr/^(?:if|for|while|switch|return|catch|sizeof|decltype)$/;
  for my $file (keys %text) {
    my $plain = $text{$file}{plain};
    while ($plain =~ /(?:\b(?<class>\w+)::|^[ \t]*(?:template\s*<[^>]*>\s*)?(?:static\s+|inline\s+)?[\w:<>]+[\s*&]+)(?<name>\w+)\s*(?<params>$parens)\s*(?:const\s*)?(?<body>$braces)/gm) {
      my ($class, $name, $params, $body) = ($+{class} // "", @+{qw(name params body)});
      next if $name =~ $keyword;
      my $byItsKind = $params =~ /\b(?:OnSuccess|OnError|OnNetworkError)\b|\b[A-Z]\w*(?:Api|API)::/;
      next unless $byItsKind || $params =~ /\bCallback\b/;
      push @definitions, [$class, $name, $body, $folder->($file), $byItsKind];
    }
  }
  for (my $grew = 1; $grew;) {
    $grew = 0;
    for my $definition (@definitions) {
      my ($class, $name, $body, $dir, $byItsKind) = @$definition;
      next if $nearby{$dir}{$name} && ($class eq "" || $wrapper{"$class\::$name"});
      next unless $byItsKind || $isEndpointCall->($body, $dir);
      $wrapper{"$class\::$name"} = 1 if $class ne "";
      $nearby{$dir}{$name} = 1;
      $grew = 1;
    }
  }
  my $wrappers = join "|", map { s/::/::(?:Instance\\(\\)\\s*->\\s*)?/r } sort keys %wrapper;
  my $call = $wrappers eq "" ? $api : qr/$api|\b(?:$wrappers)\s*\(/;

  # The text that endpoint calls hand their callbacks, in one file: their arguments and the bodies of the methods that
  # the arguments name.
  my $handedText = sub {
    my ($file) = @_;
    my $plain = $text{$file}{plain};
    my $handed = "";
    my $own = join "|", sort keys %{ $nearby{$folder->($file)} // {} };
    my $calls = $own eq "" ? $call : qr/$call|(?<![\w:.>])(?:$own)\s*(?:<[^<>;]*>)?\s*\(/;
    while ($plain =~ /($calls)/g) {
      my $at = pos($plain) - 1;
      my $rest = substr($plain, $at);
      next unless $rest =~ /^(?<arguments>$parens)/;
      my $arguments = $+{arguments};
      $handed .= $arguments . "\n";
      # A callback made beforehand and named here: the initialiser of that local, up to its semicolon.
      while ($arguments =~ /(?<![\w:.>])([a-z]\w*)\b/g) {
        my ($local, $search) = ($1, $plain);
        while ($search =~ /\bauto\s+\Q$local\E\s*=/g) {
          my ($from, $depth, $end) = (pos($search), 0, pos($search));
          for (; $end < length($search); $end++) {
            my $c = substr($search, $end, 1);
            $depth++ if $c =~ /[({\[]/;
            $depth-- if $c =~ /[)}\]]/;
            last if $c eq ";" && $depth <= 0;
          }
          $handed .= substr($search, $from, $end - $from) . "\n";
        }
      }
      while ($arguments =~ /&\w+::(\w+)/g) {
        my ($method, $search) = ($1, $plain);
        while ($search =~ /\b\w+::\Q$method\E\s*$parens\s*(?:const\s*)?(?<body>$braces)/g) { $handed .= $+{body} . "\n" }
      }
    }
    return $handed;
  };

  my %handedOf;
  # Assignments of a flag in a text, other than its declaration and its resets.
  my $sets = sub {
    my ($text, $flag) = @_;
    my $count = 0;
    my $assigned = qr/\b\Q$flag\E\s*(?:=(?!=)|\+=|-=|(?:\.|->)\s*(?:emplace|push_back|insert)\b)|\+\+\s*\Q$flag\E\b/;
    while ($text =~ /(\b(?:bool|int|auto|std::optional<[^>]*>)\s+)?($assigned)([^\n]*)/g) {
      my ($declared, $what, $after) = ($1, $2, $3);
      next if $declared || "$what$after" =~ /^\s*\w+\s*=\s*(?:false|0|nullptr|\{\}|std::nullopt)\s*[;,)]/;
      $count++;
    }
    return $count;
  };

  my $found = 0;
  for my $file (sort keys %text) {
    my $plain = $text{$file}{plain};
    my @lines = split /\n/, $text{$file}{code}, -1;
    while ($plain =~ /co_await\s+Until\s*(?<predicate>$parens)/g) {
      my $predicate = $+{predicate};
      my $line = (substr($plain, 0, pos($plain)) =~ tr/\n//) - ($predicate =~ tr/\n//);
      my $said = join " ", grep { defined } @lines[($line > 0 ? $line - 1 : 0), $line];
      next if $said =~ m{//.*by hand};
      # The flags: names that are read, not called, in the predicate.
      my %flags;
      (my $test = $predicate) =~ s/^\(\s*\[[^\]]*\]\s*(?:\([^)]*\)\s*)?//;
      while ($test =~ /(?<![\w.>:])([A-Za-z_]\w*)\b(?!\s*[(:])/g) {
        my $name = $1;
        $flags{$name} = 1 unless $name =~ /^(?:return|true|false|this|const|auto|nullptr)$/;
      }
      my $dir = $file =~ s{/[^/]*$}{}r;
      my ($inside, $outside) = (0, 0);
      for my $other (grep { m{^\Q$dir\E/[^/]*$} } keys %text) {
        $handedOf{$other} //= $handedText->($other);
        for my $flag (keys %flags) {
          my $handed = $sets->($handedOf{$other}, $flag);
          my $all = $sets->($text{$other}{plain}, $flag);
          $inside += $handed;
          $outside += $all - $handed if $all > $handed;
        }
      }
      next unless $inside > 0 && $outside == 0;
      printf "%s:%d: waits by hand for a server call: use co_await Answer(...)\n", $file, $line + 1;
      $found = 1;
    }
  }
  exit $found;
' || exit 1

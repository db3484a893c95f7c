#!/usr/bin/env python3
"""Reads value change dumps (IEEE 1364 VCD) strictly, and compares two of them.

    vcdcompare.py check FILE
        reads FILE; says what is wrong with it, if anything, and exits 1
    vcdcompare.py compare PROGRAM SIMULATOR SCOPE FROM
        the signals of PROGRAM's one scope against the ones of the same names in SIMULATOR's
        SCOPE (dotted, "testbench.circuit"), value by value at every time step from FROM to
        the end of PROGRAM; prints the first difference and exits 1, or the count compared
"""
import sys


class Malformed(Exception):
    pass


def tokens(text):
    for word in text.split():
        yield word


def read(path):
    """(timescale, {dotted name: id}, {id: [(time, value)]}, end time)."""
    with open(path, encoding="ascii") as f:
        words = tokens(f.read())
    names, changes, scopes = {}, {}, []
    timescale = None
    for word in words:
        if word == "$enddefinitions":
            if next(words, None) != "$end":
                raise Malformed("$enddefinitions without $end")
            break
        if word in ("$date", "$version", "$comment"):
            for w in words:
                if w == "$end":
                    break
            else:
                raise Malformed(f"{word} without $end")
        elif word == "$timescale":
            parts = []
            for w in words:
                if w == "$end":
                    break
                parts.append(w)
            timescale = "".join(parts)
        elif word == "$scope":
            kind, name, end = next(words, None), next(words, None), next(words, None)
            if end != "$end" or kind is None:
                raise Malformed("a $scope without its kind, name and $end")
            scopes.append(name)
        elif word == "$upscope":
            if next(words, None) != "$end" or not scopes:
                raise Malformed("an $upscope without its scope")
            scopes.pop()
        elif word == "$var":
            parts = [next(words, None) for _ in range(4)]
            rest = []
            for w in words:
                if w == "$end":
                    break
                rest.append(w)
            else:
                raise Malformed("a $var without $end")
            kind, size, code, name = parts
            if None in parts or not size.isdigit():
                raise Malformed(f"a $var unread: {parts}")
            names[".".join(scopes + [name])] = code
            changes.setdefault(code, [])
        else:
            raise Malformed(f"{word!r} in the header")
    else:
        raise Malformed("no $enddefinitions")
    if scopes:
        raise Malformed("a $scope left open")
    if timescale is None:
        raise Malformed("no $timescale")
    now = 0
    for word in words:
        if word.startswith("#"):
            if not word[1:].isdigit() or int(word[1:]) < now:
                raise Malformed(f"time {word} after #{now}")
            now = int(word[1:])
        elif word in ("$dumpvars", "$dumpall", "$dumpon", "$dumpoff", "$end"):
            continue
        elif word[0] in "01xXzZ":
            code = word[1:]
            if code not in changes:
                raise Malformed(f"a change of {code!r}, which no $var declares")
            changes[code].append((now, word[0].lower()))
        elif word[0] in "bB":
            code = next(words, None)
            if code not in changes:
                raise Malformed(f"a change of {code!r}, which no $var declares")
            changes[code].append((now, word[1:]))
        else:
            raise Malformed(f"{word!r} among the changes")
    return timescale, names, changes, now


def value_at(changes, time):
    value = "x"
    for t, v in changes:
        if t > time:
            break
        value = v
    return value


def main():
    try:
        if sys.argv[1] == "check":
            read(sys.argv[2])
            return 0
        program = read(sys.argv[2])
        simulator = read(sys.argv[3])
    except Malformed as error:
        print(f"vcdcompare: {error}")
        return 1
    scope, start = sys.argv[4], int(sys.argv[5])
    if program[0] != "1ns" or simulator[0] != "1ns":
        print(f"vcdcompare: timescales {program[0]} and {simulator[0]}, not 1ns")
        return 1
    compared = 0
    for name, code in program[1].items():
        leaf = name.split(".")[-1]
        other = simulator[1].get(f"{scope}.{leaf}")
        if other is None:
            print(f"vcdcompare: {leaf} is not in {scope}")
            return 1
        for time in range(start, program[3]):
            ours = value_at(program[2][code], time)
            theirs = value_at(simulator[2][other], time)
            if ours != theirs:
                print(f"vcdcompare: {leaf} is {ours} at {time} ns, the simulator's {theirs}")
                return 1
            compared += 1
    print(f"vcdcompare: {compared} values alike")
    return 0


if __name__ == "__main__":
    sys.exit(main())

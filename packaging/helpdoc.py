#!/usr/bin/env python3
"""Manual pages and shell completion made from the programs' own --help texts.

    helpdoc.py man PROGRAM OUT.1 --name NAME --summary TEXT --version V --date YYYY-MM-DD
               [--see-also NAME ...]
    helpdoc.py completion PROGRAM OUT

PROGRAM is run with --help (and, when its help lists commands, with COMMAND --help for each), so
what is documented and completed is what the program itself says. The help texts follow one
layout: a "Usage:" line, paragraphs, and sections headed by a line of their own ("Options:",
"Commands:", "Exit status:", "Examples:", "Files:") whose entries are indented, a term and its
text apart by two blanks or more, longer texts going on in lines indented further.
"""

import argparse
import re
import subprocess
import sys

SECTIONS = {"Options", "Commands", "Exit status", "Examples", "Files"}
TERM = re.compile(r"^(\S.*?) {2,}(\S.*)$")


def run_help(program, *args):
    out = subprocess.run([program, *args, "--help"], check=True, capture_output=True, text=True)
    return out.stdout


class Help:
    """One --help text: its usage line, its free blocks and its sections."""

    def __init__(self, text):
        self.usage = ""
        # [(heading or None, [block])]; a block is ("para", text), ("list", [(term, text)]),
        # ("rows", [text]) for indented lines without terms, ("examples", [(command, text)]).
        self.sections = [(None, [])]
        self.text = text
        groups, group = [], []
        for line in text.splitlines():
            if line.strip():
                group.append(line.rstrip())
            elif group:
                groups.append(group)
                group = []
        if group:
            groups.append(group)
        for lines in groups:
            if lines[0].startswith("Usage: "):
                self.usage = lines[0][len("Usage: "):]
                lines = lines[1:]
            if lines and lines[0].endswith(":") and lines[0][:-1] in SECTIONS:
                self.sections.append((lines[0][:-1], []))
                lines = lines[1:]
            self._blocks(lines)

    def _blocks(self, lines):
        blocks = self.sections[-1][1]
        heading = self.sections[-1][0]
        i = 0
        while i < len(lines):
            if not lines[i].startswith(" "):
                para = []
                while i < len(lines) and not lines[i].startswith(" "):
                    para.append(lines[i])
                    i += 1
                blocks.append(("para", " ".join(para)))
                continue
            base = len(lines[i]) - len(lines[i].lstrip())
            entries = []  # [lead line, continuation lines...]
            while i < len(lines) and lines[i].startswith(" "):
                indent = len(lines[i]) - len(lines[i].lstrip())
                if indent <= base or not entries:
                    entries.append([lines[i].strip()])
                else:
                    entries[-1].append(lines[i].strip())
                i += 1
            if heading == "Examples":
                blocks.append(("examples", [(e[0], " ".join(e[1:])) for e in entries]))
            elif all(TERM.match(e[0]) for e in entries):
                items = []
                for e in entries:
                    m = TERM.match(e[0])
                    items.append((m.group(1), " ".join([m.group(2)] + e[1:])))
                blocks.append(("list", items))
            else:
                blocks.append(("rows", [" ".join(e) for e in entries]))

    def section(self, name):
        for heading, blocks in self.sections:
            if heading == name:
                return blocks
        return []

    def entries(self, name):
        return [item for kind, items in self.section(name) if kind == "list" for item in items]


# ---- manual pages ----------------------------------------------------------------------------


def roff(text):
    """Text for a roff line: backslashes and minus signs escaped, no control character first."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def option_term(term):
    """"-o, --output OUT.pzl": the option names bold, the value's name italic."""
    parts = []
    for name in term.split(", "):
        words = name.split(" ", 1)
        if words[0].startswith("-"):
            piece = "\\fB" + roff(words[0]) + "\\fR"
            if len(words) > 1:
                piece += " \\fI" + roff(words[1]) + "\\fR"
        else:
            piece = "\\fB" + roff(name) + "\\fR"
        parts.append(piece)
    return ", ".join(parts)


def render_blocks(blocks, term_style):
    out = []
    for kind, content in blocks:
        if kind == "para":
            out += [".PP", roff(content)]
        elif kind == "list":
            for term, text in content:
                out += [".TP", term_style(term), roff(text)]
        elif kind == "rows":
            out += [".RS 4", ".PD 0"]
            for row in content:
                out += [".IP \"\" 4", roff(row)]
            out += [".PD", ".RE"]
        elif kind == "examples":
            for command, text in content:
                out += [".TP", "\\fB" + roff(command) + "\\fR", roff(text)]
    return out


STYLES = {
    "Options": option_term,
    "Commands": lambda t: "\\fB" + roff(t) + "\\fR",
    "Files": lambda t: "\\fI" + roff(t) + "\\fR",
    None: lambda t: "\\fB" + roff(t) + "\\fR",
}


def synopsis(usage):
    program, _, rest = usage.partition(" ")
    return ["\\fB" + roff(program) + "\\fR " + roff(rest), ".br"]


def manual(program, args):
    main = Help(run_help(program))
    commands = [Help(run_help(program, name)) for name, _ in main.entries("Commands")]
    lines = [
        '.TH %s 1 "%s" "puzzle\\-suite %s" "User Commands"' % (args.name.upper(), args.date, args.version),
        # Option names are not to be broken at their hyphens, nor lines stretched to the margin.
        ".nh",
        ".ad l",
        ".SH NAME",
        "%s \\- %s" % (args.name, roff(args.summary)),
        ".SH SYNOPSIS",
    ]
    lines += synopsis(main.usage)
    for command in commands:
        lines += synopsis(command.usage)
    lines += [".SH DESCRIPTION"] + render_blocks(main.section(None), STYLES[None])
    if commands:
        lines.append(".SH COMMANDS")
        for (name, summary), command in zip(main.entries("Commands"), commands):
            lines += [".SS %s" % roff(name), roff(summary[0].upper() + summary[1:]) + "."]
            lines += [".PP", "\\fBUsage:\\fR " + synopsis(command.usage)[0]]
            for heading, blocks in command.sections:
                if heading:
                    lines += [".PP", "\\fB%s:\\fR" % heading]
                lines += render_blocks(blocks, STYLES.get(heading, STYLES[None]))
    for heading in ("Options", "Exit status", "Files", "Examples"):
        blocks = main.section(heading)
        if blocks:
            lines += [".SH " + heading.upper()] + render_blocks(blocks, STYLES.get(heading, STYLES[None]))
    if args.see_also:
        lines += [".SH SEE ALSO", ", ".join("\\fB%s\\fR(1)" % roff(n) for n in args.see_also)]
    return "\n".join(lines) + "\n"


# ---- bash completion -------------------------------------------------------------------------


def option_names(term):
    """"-o, --output OUT.pzl" -> (["-o", "--output"], "OUT.pzl")."""
    names, value = [], ""
    for piece in term.split(", "):
        words = piece.split(" ", 1)
        names.append(words[0])
        if len(words) > 1:
            value = words[1]
    return names, value


def extensions(help_text, value):
    """The extensions a value's name takes: OUT.pzl itself, FILE.ipuz|FILE.puz, or the NAME.EXT
    written anywhere in the command's help for a plain NAME."""
    found = []
    for alternative in value.rstrip(".").split("|"):
        name, dot, ext = alternative.partition(".")
        candidates = [ext] if dot else re.findall(r"\b%s\.([a-z0-9]+)\b" % re.escape(name), help_text)
        for e in candidates:
            if e and e not in found:
                found.append(e)
    return found


# "none, some or many", at the start of an option's text or after a colon; each choice may be
# followed by what it means in brackets: "one (...) or two (...)".
CHOICE = r"[a-z0-9]+(?: \([^()]*\))?"
CHOICES = re.compile(r"(?:^|: )(%s(?:, %s)* or %s)(?![\w(])" % (CHOICE, CHOICE, CHOICE))


def completion(program):
    main = Help(run_help(program))
    tables = {"commands": [], "options": {}, "values": {}, "files": {}}
    tables["commands"] = [name for name, _ in main.entries("Commands")]
    tables["options"][""] = [n for term, _ in main.entries("Options") for n in option_names(term)[0]]
    for command in tables["commands"]:
        h = Help(run_help(program, command))
        entries = h.entries("Options")
        opts = []
        # An option whose text says it stands for a value's extension lends that value its choices.
        lent = {}
        for term, text in entries:
            names, value = option_names(term)
            opts += names
            m = CHOICES.search(text)
            if value and m:
                choices = re.split(r", | or ", re.sub(r" \([^()]*\)", "", m.group(1)))
                for n in names:
                    tables["values"]["%s %s" % (command, n)] = choices
                for other in re.findall(r"\b([A-Z]+)'s extension", text):
                    lent[other] = choices
        for term, _ in entries:
            names, value = option_names(term)
            if not value:
                continue
            exts = extensions(h.text, value) or lent.get(value.split(".")[0], [])
            for n in names:
                key = "%s %s" % (command, n)
                if exts:
                    tables["files"][key] = exts
                elif key not in tables["values"]:
                    tables["values"][key] = []  # a number or a text: nothing to offer
        # The arguments of the usage line that are neither options nor their values.
        takes_value = {n for t, _ in entries for n in option_names(t)[0] if option_names(t)[1]}
        exts, skip = [], False
        for word in h.usage.split()[2:]:
            if skip or word.startswith(("-", "[")):
                skip = word in takes_value
                continue
            exts += [e for e in extensions(h.text, word) if e not in exts]
        tables["options"][command] = opts
        tables["files"][command] = exts
    return bash_script(tables)


def bash_array(words):
    return "(" + " ".join(words) + ")"


def bash_script(t):
    out = [
        "# bash completion for puzzletool, made from its --help texts -*- shell-script -*-",
        "",
        "_puzzletool()",
        "{",
        "    local cur prev words cword",
        "    _init_completion || return",
        "",
        "    local commands='%s'" % " ".join(t["commands"]),
        "    if ((cword == 1)); then",
        "        COMPREPLY=($(compgen -W '%s '\"$commands\" -- \"$cur\"))" % " ".join(t["options"][""]),
        "        return",
        "    fi",
        "    local command=${words[1]}",
        "",
        "    # The value of the option before the cursor: its choices, files of its extensions,",
        "    # or nothing to offer for a number or a text.",
        '    case "$command $prev" in',
    ]
    for key in sorted(set(t["values"]) | set(t["files"])):
        if " " not in key:
            continue
        if key in t["files"]:
            out.append("    '%s') _filedir '%s'; return ;;" % (key, "|".join(t["files"][key])))
        elif t["values"][key]:
            out.append("    '%s') COMPREPLY=($(compgen -W '%s' -- \"$cur\")); return ;;" % (key, " ".join(t["values"][key])))
        else:
            out.append("    '%s') return ;;" % key)
    out += ["    esac", "", '    case "$command" in']
    for command in t["commands"]:
        opts = " ".join(t["options"][command])
        files = "|".join(t["files"][command])
        out.append("    %s)" % command)
        out.append('        if [[ $cur == -* ]]; then')
        out.append("            COMPREPLY=($(compgen -W '%s' -- \"$cur\"))" % opts)
        if files:
            out.append("        else")
            out.append("            _filedir '%s'" % files)
        out.append("        fi")
        out.append("        ;;")
    out += ["    esac", "} &&", "    complete -F _puzzletool puzzletool", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["man", "completion"])
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--name")
    parser.add_argument("--summary")
    parser.add_argument("--version")
    parser.add_argument("--date")
    parser.add_argument("--see-also", nargs="*", default=[])
    args = parser.parse_args()
    text = manual(args.program, args) if args.mode == "man" else completion(args.program)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

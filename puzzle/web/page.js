(function () {
  "use strict";
  var data = JSON.parse(document.getElementById("data").textContent);
  var grid = document.getElementById("grid");
  var tools = document.getElementById("tools");
  var statusLine = document.getElementById("status");
  var storeKey = "puzzle-page:" + data.key;
  var store = openStorage();

  tools.hidden = false;
  document.getElementById("print-mine").addEventListener("change", function (e) {
    document.body.classList.toggle("print-mine", e.target.checked);
  });
  grid.setAttribute("role", "grid");
  if (data.kind === "crossword") crossword(); else wordSearch();

  // Local storage may be refused (private windows, some file:// settings): the page then works
  // without keeping anything.
  function openStorage() {
    try {
      var s = window.localStorage;
      s.setItem(storeKey + ":test", "1");
      s.removeItem(storeKey + ":test");
      return s;
    } catch (e) {
      return null;
    }
  }
  function load() {
    if (!store) return null;
    try { return JSON.parse(store.getItem(storeKey)); } catch (e) { return null; }
  }
  function keep(value) {
    if (!store) return;
    try { store.setItem(storeKey, JSON.stringify(value)); } catch (e) { /* full: keep nothing */ }
  }
  function forget() {
    if (!store) return;
    try { store.removeItem(storeKey); } catch (e) { /* nothing kept */ }
  }
  function say(text) { statusLine.textContent = text; }
  function cellAt(x, y) { return grid.rows[y].cells[x]; }
  function onAction(name, handler) {
    var b = tools.querySelector('[data-act="' + name + '"]');
    if (b) b.addEventListener("click", handler);
  }
  function plain(e) { return !(e.ctrlKey || e.metaKey || e.altKey); }
  function markRows() {
    for (var y = 0; y < grid.rows.length; y++) grid.rows[y].setAttribute("role", "row");
  }

  function crossword() {
    var W = data.w, H = data.h;
    var solution = typeof data.solution === "string" ? data.solution : null;
    var cells = [];
    var words = [];
    var order = [];
    var cur = -1, across = true;
    var entry = null;

    markRows();
    for (var y = 0; y < H; y++) {
      for (var x = 0; x < W; x++) {
        var td = cellAt(x, y);
        td.setAttribute("role", "gridcell");
        if (!td.classList.contains("s")) {
          td.setAttribute("aria-label", td.classList.contains("b") ? "Block" : "No square");
          continue;
        }
        var letterBox = document.createElement("span");
        letterBox.className = "l";
        letterBox.setAttribute("aria-hidden", "true");
        td.appendChild(letterBox);
        td.tabIndex = -1;
        cells[y * W + x] = { td: td, box: letterBox, x: x, y: y, a: -1, d: -1, letter: "", wrong: false, revealed: false };
      }
    }
    data.words.forEach(function (w, i) {
      var list = [];
      for (var p = 0; p < w.l; p++) {
        var cx = w.a ? w.x + p : w.x, cy = w.a ? w.y : w.y + p;
        if (cx >= 0 && cx < W && cy >= 0 && cy < H && cells[cy * W + cx]) list.push(cy * W + cx);
      }
      var li = document.querySelector('li[data-w="' + i + '"]');
      words.push({ across: !!w.a, cells: list, label: w.label, li: li });
      list.forEach(function (c) {
        var k = w.a ? "a" : "d";
        if (cells[c][k] < 0) cells[c][k] = i;
      });
    });
    [true, false].forEach(function (dir) {
      words.forEach(function (w, i) { if (w.across === dir && w.cells.length) order.push(i); });
    });

    var saved = load();
    if (saved && typeof saved.letters === "string" && saved.letters.length === W * H) {
      cells.forEach(function (c, i) {
        if (!c) return;
        var ch = saved.letters.charAt(i);
        c.letter = ch === " " ? "" : ch;
        c.revealed = typeof saved.revealed === "string" && saved.revealed.charAt(i) === "1";
      });
    }
    cells.forEach(function (c, i) { if (c) paint(i); });
    var first = order.length ? words[order[0]].cells[0] : cells.findIndex(function (c) { return !!c; });
    if (first >= 0) {
      cells[first].td.tabIndex = 0;
      cur = first;
      across = cells[first].a >= 0;
    }
    if (saved && saved.letters) say("Your letters are back from the last visit.");

    function wordOf(i, dirAcross) { return cells[i] ? (dirAcross ? cells[i].a : cells[i].d) : -1; }
    function currentWord() { return cur >= 0 ? wordOf(cur, across) : -1; }

    function paint(i) {
      var c = cells[i];
      c.box.textContent = c.letter;
      c.td.classList.toggle("wrong", c.wrong);
      c.td.classList.toggle("revealed", c.revealed);
      var parts = [];
      [c.a, c.d].forEach(function (w) {
        if (w < 0) return;
        parts.push(words[w].label + ", square " + (words[w].cells.indexOf(i) + 1));
      });
      var text = parts.join("; ") + ". " + (c.letter ? "Letter " + c.letter : "Empty");
      if (c.wrong) text += ", wrong";
      if (c.revealed) text += ", revealed";
      c.td.setAttribute("aria-label", text);
    }

    function show() {
      grid.querySelectorAll("td.word, td.cur").forEach(function (td) { td.classList.remove("word", "cur"); });
      document.querySelectorAll(".cluelist li.on, .cluelist li.cross").forEach(function (li) {
        li.classList.remove("on", "cross");
      });
      if (cur < 0) return;
      var w = currentWord();
      if (w >= 0) {
        words[w].cells.forEach(function (c) { cells[c].td.classList.add("word"); });
        if (words[w].li) words[w].li.classList.add("on");
      }
      var other = wordOf(cur, !across);
      if (other >= 0 && words[other].li) words[other].li.classList.add("cross");
      cells[cur].td.classList.add("cur");
    }

    function select(i, dirAcross, focus) {
      if (!cells[i]) return;
      if (wordOf(i, dirAcross) < 0 && wordOf(i, !dirAcross) >= 0) dirAcross = !dirAcross;
      if (cur >= 0) cells[cur].td.tabIndex = -1;
      cur = i;
      across = dirAcross;
      cells[i].td.tabIndex = 0;
      show();
      if (focus) (entry && document.activeElement === entry ? placeEntry() : cells[i].td.focus());
    }

    function selectWord(w, focus) {
      var list = words[w].cells;
      if (!list.length) return;
      var target = list.find(function (c) { return !cells[c].letter; });
      select(target === undefined ? list[0] : target, words[w].across, focus);
    }

    function toggleDirection() {
      if (cur >= 0 && wordOf(cur, !across) >= 0) select(cur, !across, true);
    }

    function setLetter(i, ch) {
      var c = cells[i];
      c.letter = ch;
      c.wrong = false;
      if (!ch) c.revealed = false;
      paint(i);
    }

    function typed(ch) {
      if (cur < 0) return;
      setLetter(cur, ch.toUpperCase());
      var w = currentWord();
      if (w >= 0) {
        var list = words[w].cells, p = list.indexOf(cur);
        if (p >= 0 && p + 1 < list.length) select(list[p + 1], across, true);
      }
      changed();
    }

    function backspace() {
      if (cur < 0) return;
      if (cells[cur].letter) {
        setLetter(cur, "");
      } else {
        var w = currentWord();
        if (w >= 0) {
          var list = words[w].cells, p = list.indexOf(cur);
          if (p > 0) {
            select(list[p - 1], across, true);
            setLetter(cur, "");
          }
        }
      }
      changed();
    }

    function step(dx, dy) {
      if (cur < 0) return;
      var wantAcross = dx !== 0;
      if (wantAcross !== across && wordOf(cur, wantAcross) >= 0) {
        select(cur, wantAcross, true);
        return;
      }
      var x = cells[cur].x + dx, y = cells[cur].y + dy;
      while (x >= 0 && x < W && y >= 0 && y < H) {
        if (cells[y * W + x]) {
          select(y * W + x, wantAcross, true);
          return;
        }
        x += dx;
        y += dy;
      }
    }

    // Tab and Shift+Tab go from clue to clue; past the last (or before the first) the browser's
    // own focus order takes over, so the grid is no trap.
    function nextWord(back) {
      var p = order.indexOf(currentWord());
      var q = p + (back ? -1 : 1);
      if (p < 0 || q < 0 || q >= order.length) return false;
      selectWord(order[q], true);
      return true;
    }

    function keyDown(e) {
      if (!plain(e) || cur < 0) return;
      var k = e.key;
      if (k === "Tab") {
        if (nextWord(e.shiftKey)) e.preventDefault();
        return;
      }
      if (e.shiftKey && k.length !== 1) return;
      var handled = true;
      if (k === "ArrowLeft") step(-1, 0);
      else if (k === "ArrowRight") step(1, 0);
      else if (k === "ArrowUp") step(0, -1);
      else if (k === "ArrowDown") step(0, 1);
      else if (k === " " || k === "Spacebar") toggleDirection();
      else if (k === "Backspace") backspace();
      else if (k === "Delete") { setLetter(cur, ""); changed(); }
      else if (k === "Home" || k === "End") {
        var w = currentWord();
        if (w >= 0) select(words[w].cells[k === "Home" ? 0 : words[w].cells.length - 1], across, true);
      } else if (k.length === 1 && /\S/.test(k)) typed(k);
      else handled = false;
      if (handled) e.preventDefault();
    }

    function clicked(e) {
      var td = e.target.closest("td");
      if (!td || !grid.contains(td)) return;
      var i = td.parentNode.rowIndex * W + td.cellIndex;
      if (!cells[i]) return;
      var touch = e.pointerType === "touch" || e.pointerType === "pen";
      // Pressing focuses the square first, which selects it: a second click is one on the square
      // that was selected before this press.
      if (i === before) toggleDirection();
      else select(i, across, false);
      if (touch) openEntry(); else cells[cur].td.focus();
    }

    // Touch screens bring up their keyboard for a text field only: a field that cannot be seen sits
    // over the selected square while a finger is solving.
    function openEntry() {
      if (!entry) {
        entry = document.createElement("input");
        entry.className = "entry";
        entry.setAttribute("aria-hidden", "true");
        entry.setAttribute("autocomplete", "off");
        entry.setAttribute("autocapitalize", "characters");
        entry.setAttribute("spellcheck", "false");
        entry.tabIndex = -1;
        entry.style.position = "absolute";
        entry.style.opacity = "0";
        entry.style.fontSize = "16px";
        entry.style.border = "0";
        entry.style.padding = "0";
        document.body.appendChild(entry);
        entry.addEventListener("keydown", keyDown);
        entry.addEventListener("input", function () {
          var v = entry.value.replace(/\s/g, "");
          entry.value = "";
          if (v) typed(v.charAt(v.length - 1));
        });
      }
      placeEntry();
      entry.focus({ preventScroll: true });
    }
    function placeEntry() {
      if (!entry || cur < 0) return;
      var r = cells[cur].td.getBoundingClientRect();
      entry.style.left = (r.left + window.scrollX) + "px";
      entry.style.top = (r.top + window.scrollY) + "px";
      entry.style.width = r.width + "px";
      entry.style.height = r.height + "px";
    }

    function changed() {
      var letters = "", revealed = "", filled = true, right = true, any = false;
      for (var i = 0; i < W * H; i++) {
        var c = cells[i];
        letters += c && c.letter ? c.letter : " ";
        revealed += c && c.revealed ? "1" : "0";
        if (!c) continue;
        if (c.letter) any = true;
        if (!c.letter) filled = false;
        else if (solution && solution.charAt(i) !== " " && c.letter !== solution.charAt(i).toUpperCase()) right = false;
      }
      if (any) keep({ letters: letters, revealed: revealed }); else forget();
      if (!filled) say("");
      else if (!solution) say("Every square is filled.");
      else if (right) say("Congratulations! The crossword is complete and correct.");
      else say("Every square is filled, but some letters are not right yet.");
    }

    function scope(kind) {
      if (kind === "letter") return cur >= 0 ? [cur] : [];
      if (kind === "word") { var w = currentWord(); return w >= 0 ? words[w].cells : []; }
      var all = [];
      cells.forEach(function (c, i) { if (c) all.push(i); });
      return all;
    }
    function known(i) { return solution && solution.charAt(i) !== " "; }
    function check(kind) {
      var wrong = 0;
      scope(kind).forEach(function (i) {
        var c = cells[i];
        if (!c.letter || !known(i)) return;
        c.wrong = c.letter !== solution.charAt(i).toUpperCase();
        if (c.wrong) wrong++;
        paint(i);
      });
      say(wrong === 0 ? "No wrong letters." : wrong === 1 ? "1 wrong letter is marked." : wrong + " wrong letters are marked.");
    }
    function reveal(kind) {
      scope(kind).forEach(function (i) {
        if (!known(i)) return;
        var c = cells[i], ch = solution.charAt(i).toUpperCase();
        if (c.letter !== ch) { c.letter = ch; c.revealed = true; }
        c.wrong = false;
        paint(i);
      });
      changed();
    }
    ["letter", "word", "grid"].forEach(function (kind) {
      onAction("check-" + kind, function () { check(kind); });
      onAction("reveal-" + kind, function () { reveal(kind); });
    });
    onAction("clear", function () {
      cells.forEach(function (c, i) { if (c) { c.letter = ""; c.wrong = false; c.revealed = false; paint(i); } });
      forget();
      say("The grid is cleared.");
    });

    var before = -1;
    grid.addEventListener("pointerdown", function () { before = cur; });
    grid.addEventListener("keydown", keyDown);
    grid.addEventListener("click", clicked);
    grid.addEventListener("focusin", function (e) {
      var td = e.target.closest("td");
      if (!td) return;
      var i = td.parentNode.rowIndex * W + td.cellIndex;
      if (cells[i] && i !== cur) select(i, across, false);
      else show();
    });
    window.addEventListener("resize", placeEntry);
    words.forEach(function (w, i) {
      if (!w.li) return;
      w.li.tabIndex = 0;
      w.li.setAttribute("role", "button");
      w.li.addEventListener("click", function () { selectWord(i, true); });
      w.li.addEventListener("keydown", function (e) {
        if (plain(e) && (e.key === "Enter" || e.key === " ")) {
          e.preventDefault();
          selectWord(i, true);
        }
      });
    });
    show();
  }

  function wordSearch() {
    var W = data.w, H = data.h;
    var marks = document.getElementById("marks");
    var NS = "http://www.w3.org/2000/svg";
    var squares = [];
    var words = [];
    var total = 0;
    var cur = -1, anchor = -1, dragFrom = -1, dragTo = -1, dragLine = null;

    markRows();
    for (var y = 0; y < H; y++) {
      for (var x = 0; x < W; x++) {
        var td = cellAt(x, y);
        td.setAttribute("role", "gridcell");
        if (td.classList.contains("o")) {
          td.setAttribute("aria-label", "No square");
          continue;
        }
        td.tabIndex = -1;
        td.setAttribute("aria-label", "Row " + (y + 1) + ", column " + (x + 1) + ": " + td.textContent);
        squares[y * W + x] = td.textContent;
      }
    }
    data.words.forEach(function (w, i) {
      words.push({ text: fold(w.t), place: w.p || null, inGrid: !!w.in, li: document.querySelector('li[data-w="' + i + '"]'), found: null, line: null });
      if (w.in) total++;
    });
    var first = squares.findIndex(function (s) { return s !== undefined; });
    if (first >= 0) { cur = first; cellAt(first % W, Math.floor(first / W)).tabIndex = 0; }

    function fold(s) { return s.toUpperCase(); }
    function cellOf(i) { return cellAt(i % W, Math.floor(i / W)); }

    function lineFor(x0, y0, x1, y1, cls) {
      var dx = Math.sign(x1 - x0), dy = Math.sign(y1 - y0);
      var l = document.createElementNS(NS, "line");
      // From a quarter square before the centre of the first letter to a quarter square past the
      // centre of the last, as the printed answer key draws it.
      l.setAttribute("x1", x0 + 0.5 - dx * 0.25);
      l.setAttribute("y1", y0 + 0.5 - dy * 0.25);
      l.setAttribute("x2", x1 + 0.5 + dx * 0.25);
      l.setAttribute("y2", y1 + 0.5 + dy * 0.25);
      if (cls) l.setAttribute("class", cls);
      marks.appendChild(l);
      return l;
    }

    function cellsBetween(a, b) {
      var x0 = a % W, y0 = Math.floor(a / W), x1 = b % W, y1 = Math.floor(b / W);
      var dx = Math.sign(x1 - x0), dy = Math.sign(y1 - y0);
      var n = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
      if (x1 - x0 !== dx * n || y1 - y0 !== dy * n) return null;
      var list = [];
      for (var p = 0; p <= n; p++) list.push((y0 + dy * p) * W + x0 + dx * p);
      return list;
    }

    function markFound(k, from, to) {
      var w = words[k];
      w.found = [from, to];
      if (w.line) w.line.remove();
      w.line = lineFor(from % W, Math.floor(from / W), to % W, Math.floor(to / W), "found");
      if (w.li && !w.li.classList.contains("found")) {
        w.li.classList.add("found");
        var note = document.createElement("span");
        note.className = "sr";
        note.textContent = " (found)";
        w.li.appendChild(note);
      }
    }

    function count() {
      var n = words.filter(function (w) { return w.found; }).length;
      if (total === 0) say("");
      else if (n >= total) say("All " + total + " words found. Well done!");
      else say(n + " of " + total + " words found.");
    }

    function save() {
      var found = [];
      words.forEach(function (w, k) { if (w.found) found.push([k, w.found[0], w.found[1]]); });
      if (found.length) keep({ found: found }); else forget();
    }

    function attempt(a, b) {
      var list = a === b ? null : cellsBetween(a, b);
      if (!list || list.some(function (i) { return squares[i] === undefined; })) return false;
      var text = fold(list.map(function (i) { return squares[i]; }).join(""));
      var back = text.split("").reverse().join("");
      for (var k = 0; k < words.length; k++) {
        var w = words[k];
        if (w.found || !w.text) continue;
        if (w.text === text) { markFound(k, a, b); break; }
        if (w.text === back) { markFound(k, b, a); break; }
      }
      if (k === words.length) {
        say("No word of the list runs there.");
        return false;
      }
      save();
      count();
      return true;
    }

    var saved = load();
    if (saved && Array.isArray(saved.found)) {
      saved.found.forEach(function (f) {
        if (Array.isArray(f) && words[f[0]] && squares[f[1]] !== undefined && squares[f[2]] !== undefined) markFound(f[0], f[1], f[2]);
      });
    }
    count();

    function cellFromPoint(e) {
      var r = grid.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) / (r.width / W));
      var y = Math.floor((e.clientY - r.top) / (r.height / H));
      return [Math.min(W - 1, Math.max(0, x)), Math.min(H - 1, Math.max(0, y))];
    }

    // The end of a drag keeps to the nearest of the eight directions and stays inside the grid.
    function snapped(from, point) {
      var sx = from % W, sy = Math.floor(from / W);
      var dx = point[0] - sx, dy = point[1] - sy, ax = Math.abs(dx), ay = Math.abs(dy);
      var ux, uy, n;
      if (ax > 2 * ay) { ux = Math.sign(dx); uy = 0; n = ax; }
      else if (ay > 2 * ax) { ux = 0; uy = Math.sign(dy); n = ay; }
      else { ux = Math.sign(dx); uy = Math.sign(dy); n = Math.round((ax + ay) / 2); }
      while (n > 0 && !(sx + ux * n >= 0 && sx + ux * n < W && sy + uy * n >= 0 && sy + uy * n < H)) n--;
      return (sy + uy * n) * W + sx + ux * n;
    }

    function showDrag(a, b) {
      if (dragLine) dragLine.remove();
      dragLine = lineFor(a % W, Math.floor(a / W), b % W, Math.floor(b / W), "drag");
    }
    function endDrag() {
      if (dragLine) dragLine.remove();
      dragLine = null;
      dragFrom = dragTo = -1;
    }

    function moveTo(i, focus) {
      if (squares[i] === undefined) return;
      if (cur >= 0) cellOf(cur).tabIndex = -1;
      grid.querySelectorAll("td.cur").forEach(function (c) { c.classList.remove("cur"); });
      cur = i;
      cellOf(i).tabIndex = 0;
      cellOf(i).classList.add("cur");
      if (focus) cellOf(i).focus();
      if (anchor >= 0) showDrag(anchor, i);
    }

    grid.addEventListener("pointerdown", function (e) {
      if (e.button !== 0) return;
      var c = cellFromPoint(e), i = c[1] * W + c[0];
      if (squares[i] === undefined) return;
      e.preventDefault();
      grid.setPointerCapture(e.pointerId);
      dragFrom = dragTo = i;
      moveTo(i, true);
      showDrag(i, i);
    });
    grid.addEventListener("pointermove", function (e) {
      if (dragFrom < 0) return;
      var to = snapped(dragFrom, cellFromPoint(e));
      if (to !== dragTo) { dragTo = to; showDrag(dragFrom, to); }
    });
    grid.addEventListener("pointerup", function (e) {
      if (dragFrom < 0) return;
      var from = dragFrom, to = snapped(dragFrom, cellFromPoint(e));
      endDrag();
      if (from !== to) attempt(from, to);
      moveTo(to, true);
    });
    grid.addEventListener("pointercancel", endDrag);

    grid.addEventListener("keydown", function (e) {
      if (!plain(e) || cur < 0) return;
      var k = e.key, x = cur % W, y = Math.floor(cur / W), d = null;
      if (k === "ArrowLeft") d = [-1, 0];
      else if (k === "ArrowRight") d = [1, 0];
      else if (k === "ArrowUp") d = [0, -1];
      else if (k === "ArrowDown") d = [0, 1];
      if (d) {
        e.preventDefault();
        for (x += d[0], y += d[1]; x >= 0 && x < W && y >= 0 && y < H; x += d[0], y += d[1]) {
          if (squares[y * W + x] !== undefined) { moveTo(y * W + x, true); break; }
        }
      } else if (k === " " || k === "Spacebar" || k === "Enter") {
        e.preventDefault();
        if (anchor < 0) {
          anchor = cur;
          cellOf(cur).classList.add("from");
          showDrag(cur, cur);
          say("Marking from row " + (y + 1) + ", column " + (x + 1) + ": move to the last letter and press Space.");
        } else {
          var a = anchor;
          cancelMark();
          if (a !== cur && !cellsBetween(a, cur)) say("A word runs across, down or on a diagonal.");
          else if (a !== cur) attempt(a, cur);
          else count();
        }
      } else if (k === "Escape" && anchor >= 0) {
        cancelMark();
        count();
      }
    });
    function cancelMark() {
      grid.querySelectorAll("td.from").forEach(function (c) { c.classList.remove("from"); });
      anchor = -1;
      endDrag();
    }
    grid.addEventListener("focusin", function (e) {
      var c = e.target.closest("td");
      if (!c) return;
      var i = c.parentNode.rowIndex * W + c.cellIndex;
      if (i !== cur) moveTo(i, false);
      else c.classList.add("cur");
    });
    grid.addEventListener("focusout", function () {
      if (cur >= 0 && anchor < 0) cellOf(cur).classList.remove("cur");
    });

    onAction("reveal-grid", function () {
      marks.querySelectorAll("line.revealed").forEach(function (l) { l.remove(); });
      words.forEach(function (w) {
        if (!w.place || w.found) return;
        var n = w.text.length - 1, p = w.place;
        lineFor(p[0], p[1], p[0] + p[2] * n, p[1] + p[3] * n, "revealed");
      });
      say("Every word is shown.");
    });
    onAction("clear", function () {
      words.forEach(function (w) {
        w.found = null;
        if (w.line) w.line.remove();
        w.line = null;
        if (w.li) {
          w.li.classList.remove("found");
          w.li.querySelectorAll(".sr").forEach(function (n) { n.remove(); });
        }
      });
      marks.querySelectorAll("line").forEach(function (l) { l.remove(); });
      forget();
      count();
    });
  }
})();

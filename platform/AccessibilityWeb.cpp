// The program's accessibility in a web browser. Qt for the web has no accessibility of its own: it
// draws every window into one canvas. This bridge takes Qt's accessibility events (the same
// accessible objects that screen readers read on a desktop: Qt's widgets and the program's own, the
// plot's dots among them) and keeps a mirror of them in the page: one hidden element for each
// object, with its role, name, value and states, over its control's place on the canvas, so that
// touch exploration and a magnifier find it.
//
// The keyboard stays with the canvas, where Qt listens for it: the canvas is an application that
// owns the mirror (aria-owns) and points at the mirrored element Qt has focused
// (aria-activedescendant). The browser's screen readers announce that element as the focus; no key
// goes anywhere else than it does without the mirror.
//
// The changes reach the page in passes, each once the browser has drawn the frame after them, so
// that the mirror never holds up what the student sees: an event only notes what it names, and the
// next pass looks again at those objects alone (an object's description; for objects
// that came or went, their parent's children) and hands the page what differs.
//
// From the page, a screen reader's own click on a mirrored control does the control's action, a
// value set in a mirrored box is set in the box, and a mirrored element that takes the page's focus
// hands it back to the canvas and gives the control Qt's focus.

#include "AccessibilityWeb.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

// The page's side: the mirror's container before the canvas (so that the canvas, drawn over it, is
// what a pointer hits first), the live region at the end of the body,
// the canvas as the application that owns the mirror, and the page's events handed to the program.
// Null where there is no canvas to mirror.
// clang-format off
EM_JS(int, arcwise_mirror_start, (), {
  if (typeof document === "undefined")
    return 0;
  const containers = Module["qtContainerElements"] || Module["qtCanvasElements"] || [];
  const canvas = containers[0] || document.querySelector("canvas");
  if (!canvas || !canvas.parentNode)
    return 0;
  const doc = canvas.ownerDocument;
  // One sheet of the mirror's own, made in the page's script (no inline style): its elements are
  // laid out where their controls are, and show nothing.
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(
    "#arcwise-mirror { left: 0; top: 0; width: 100%; height: 100%; opacity: 0; contain: strict;" +
    " font: 1px sans-serif; color: transparent; caret-color: transparent; pointer-events: none; }" +
    "#arcwise-mirror, #arcwise-mirror * { position: absolute; box-sizing: border-box; }" +
    "#arcwise-mirror input { margin: 0; padding: 0; border: 0; background: transparent; outline: none; font: inherit; }" +
    "#arcwise-announcements { position: absolute; width: 1px; height: 1px; overflow: hidden;" +
    " clip-path: inset(50%); white-space: nowrap; color: transparent; pointer-events: none; }");
  doc.adoptedStyleSheets = [...doc.adoptedStyleSheets, sheet];
  const root = doc.createElement("div");
  root.id = "arcwise-mirror";
  canvas.parentNode.insertBefore(root, canvas);
  const live = doc.createElement("div");
  live.id = "arcwise-announcements";
  live.setAttribute("role", "status");
  live.setAttribute("aria-live", "polite");
  live.setAttribute("aria-atomic", "true");
  doc.body.appendChild(live);
  canvas.setAttribute("role", "application");
  canvas.setAttribute("aria-owns", root.id);
  const mirror = { module: Module, canvas, root, live, doc, elements: new Map() };
  canvas.arcAttrs = {};
  root.arcAttrs = {};
  const mirrored = (event) => {
    for (let el = event.target; el && el !== root; el = el.parentNode)
      if (el.arcId)
        return el;
    return null;
  };
  root.addEventListener("click", (event) => {
    const el = mirrored(event);
    if (el) {
      event.preventDefault();
      Module.arcwiseAccessibleAction(el.arcId);
    }
  });
  root.addEventListener("input", (event) => {
    const el = mirrored(event);
    if (el && el.localName === "input")
      Module.arcwiseAccessibleSetValue(el.arcId, el.value);
  });
  root.addEventListener("focusin", (event) => {
    const el = mirrored(event);
    canvas.focus({ preventScroll: true });
    if (el)
      Module.arcwiseAccessibleFocus(el.arcId);
  });
  globalThis.arcwiseMirror = mirror;
  return 1;
});

// The next pass of the mirror, once the browser has drawn its next frame: in an idle time after it
// long enough for the pass and the browser's layout of what it changes (the program may still be
// drawing frames of its own), or 100 ms after it at the latest; right after the frame where the
// browser has no idle callback; within 150 ms in a hidden page, which draws no frames. Whatever the
// program does meanwhile reaches the page in one pass: a click's frames do not wait for the mirror,
// and a key held down changes the page at most once a frame.
EM_JS(void, arcwise_mirror_schedule, (), {
  const m = globalThis.arcwiseMirror;
  if (!m || m.scheduled)
    return;
  m.scheduled = true;
  const generation = m.generation = (m.generation || 0) + 1;
  const run = () => {
    if (!m.scheduled || m.generation !== generation)
      return;
    m.scheduled = false;
    m.module.arcwiseMirrorPass();
  };
  requestAnimationFrame(() => {
    if (typeof requestIdleCallback !== "function") {
      setTimeout(run, 0);
      return;
    }
    const latest = performance.now() + 100;
    const idle = (deadline) => {
      if (deadline.timeRemaining() >= 10 || deadline.didTimeout || performance.now() >= latest)
        run();
      else
        requestIdleCallback(idle, { timeout: Math.max(1, latest - performance.now()) });
    };
    requestIdleCallback(idle, { timeout: 100 });
  });
  setTimeout(run, 150);
});

// The mirror brought in step with `json` (the program took `walked` milliseconds to write it):
// {lang, dir, focus, nodes, lists, gone}. `nodes` are the objects that are new or whose description
// changed, parents before their children: [id, parent, role, name, value, flags, x, y, width,
// height, minimum, maximum, description], the place relative to the parent's; an object that only
// moved to another parent comes as [id, parent]. `lists` are [parent, [child, ...]], the children of
// a parent in their order, for each parent whose children were listed again; `gone` are the objects
// no longer there. Only what differs is written.
EM_JS(void, arcwise_mirror_sync, (const char* json, double walked), {
  const m = globalThis.arcwiseMirror;
  if (!m)
    return;
  const started = performance.now();
  // A fault here is the page's, not the program's: it is told in the console and counted.
  try {
  const state = JSON.parse(UTF8ToString(json));
  const attr = (el, name, value) => {
    const old = name in el.arcAttrs ? el.arcAttrs[name] : null;
    if (old === value)
      return;
    el.arcAttrs[name] = value;
    if (value === null)
      el.removeAttribute(name);
    else
      el.setAttribute(name, value);
  };
  const root = m.root, canvas = m.canvas;
  attr(root, "lang", state.lang);
  attr(root, "dir", state.dir);
  attr(canvas, "lang", state.lang);
  attr(canvas, "dir", state.dir);
  const valued = new Set(["scrollbar", "slider", "spinbutton", "progressbar"]);
  const holder = (key) => (key ? m.elements.get(key) : root);
  // (No destructuring here: Emscripten's minifier drops such declarations or breaks their loops.)
  for (const node of state.nodes) {
    const id = node[0], parent = node[1];
    const container = holder(parent) || root;
    let el = m.elements.get(id);
    if (node.length > 2) {
      const given = node[2], name = node[3], value = node[4], flags = node[5], x = node[6], y = node[7];
      const w = node[8], h = node[9], min = node[10], max = node[11], description = node[12];
      const tag = given === "textbox" ? "input" : "div";
      if (el && el.localName !== tag) {
        // Its children go over to the element that takes its place.
        const old = el;
        el = m.doc.createElement(tag);
        while (old.firstElementChild)
          el.appendChild(old.firstElementChild);
        old.replaceWith(el);
        el.arcAttrs = {};
      }
      if (!el) {
        el = m.doc.createElement(tag);
        el.arcAttrs = {};
      }
      if (el.arcId !== id) {
        el.id = "arcwise-a11y-" + id;
        el.arcId = id;
        // Focusable by a screen reader, which then hands the focus to Qt (focusin above).
        el.tabIndex = -1;
        if (tag === "input")
          el.type = "text";
        m.elements.set(id, el);
      }
      // Placed within its parent's element, which is where its parent's control is.
      if (el.arcX !== x || el.arcY !== y || el.arcW !== w || el.arcH !== h) {
        el.arcX = x;
        el.arcY = y;
        el.arcW = w;
        el.arcH = h;
        el.style.cssText = "left:" + x + "px;top:" + y + "px;width:" + w + "px;height:" + h + "px";
      }
      let role = given;
      if (role === "menuitem" && (flags & 4))
        role = "menuitemcheckbox";
      attr(el, "role", role && tag !== "input" && role !== "text" ? role : null);
      if (role === "text") {
        if (el.textContent !== name)
          el.textContent = name;
        attr(el, "aria-label", null);
      } else {
        attr(el, "aria-label", name || null);
      }
      attr(el, "aria-description", description || null);
      attr(el, "aria-disabled", flags & 1 ? "true" : null);
      attr(el, "aria-checked", flags & 4 ? (flags & 8 ? "true" : "false") : null);
      attr(el, "aria-selected", flags & 2048 ? (flags & 16 ? "true" : "false") : null);
      attr(el, "aria-expanded", flags & 32 ? "true" : flags & 64 ? "false" : null);
      attr(el, "aria-readonly", tag === "input" && (flags & 128) ? "true" : null);
      attr(el, "aria-haspopup", flags & 256 ? "menu" : null);
      if (valued.has(role)) {
        attr(el, "aria-valuenow", value);
        attr(el, "aria-valuemin", min);
        attr(el, "aria-valuemax", max);
        attr(el, "aria-orientation", role === "scrollbar" || role === "slider" ? (h > w ? "vertical" : "horizontal") : null);
      } else if (tag === "input" && el.value !== value) {
        el.value = value;
      }
    }
    if (el && el.parentNode !== container)
      container.appendChild(el);
  }
  // Each listed parent's children in their order; what is left after them goes below.
  for (const listed of state.lists) {
    const container = holder(listed[0]);
    const children = listed[1];
    if (!container)
      continue;
    let before = container.firstElementChild;
    for (const id of children) {
      const el = m.elements.get(id);
      if (!el)
        continue;
      if (el === before)
        before = el.nextElementSibling;
      else
        container.insertBefore(el, before);
    }
  }
  for (const id of state.gone) {
    const el = m.elements.get(id);
    if (el) {
      el.remove();
      m.elements.delete(id);
    }
  }
  attr(canvas, "aria-activedescendant", state.focus && m.elements.has(state.focus) ? "arcwise-a11y-" + state.focus : null);
  } catch (e) {
    m.errors = (m.errors || 0) + 1;
    console.error("Arcwise's accessibility mirror: " + e);
  }
  // The time the mirror has taken, the program's walk of its tree included, for the benchmarks.
  m.spent = (m.spent || 0) + walked + performance.now() - started;
});

// What differs between the page's mirror and `json`, a whole walk of the tree: [[id, parent, the
// sibling before it (0 for none)], ...]; "" where nothing does.
EM_JS(char*, arcwise_mirror_drift, (const char* json), {
  const m = globalThis.arcwiseMirror;
  if (!m)
    return 0;
  const nodes = JSON.parse(UTF8ToString(json));
  let drift = "";
  if (m.elements.size !== nodes.length)
    drift = "the page has " + m.elements.size + " elements for " + nodes.length + " objects";
  for (const node of nodes) {
    if (drift)
      break;
    const el = m.elements.get(node[0]);
    const container = node[1] ? m.elements.get(node[1]) : m.root;
    const before = node[2] ? m.elements.get(node[2]) : null;
    if (!el)
      drift = "no element for " + node[0];
    else if (el.parentNode !== container)
      drift = "the element of " + node[0] + " is not in its parent's " + node[1];
    else if (el.previousElementSibling !== before)
      drift = "the element of " + node[0] + " is not after " + node[2];
  }
  return allocateUTF8(drift);
});

// An announcement: the live region's text replaced, so that the same words twice are said twice.
EM_JS(void, arcwise_mirror_announce, (const char* text), {
  const m = globalThis.arcwiseMirror;
  if (!m)
    return;
  const said = m.doc.createElement("p");
  said.textContent = UTF8ToString(text);
  m.live.replaceChildren(said);
});
// clang-format on

namespace shell::platform {

namespace {

// The states the page's side reads, as bits.
enum Flag : int {
    kDisabled = 1,
    kCheckable = 4,
    kChecked = 8,
    kSelected = 16,
    kExpanded = 32,
    kCollapsed = 64,
    kReadOnly = 128,
    kHasPopup = 256,
    kSelectable = 2048,
};

// A tree deeper than this is no tree of widgets: it is not followed further.
constexpr int kDeepest = 64;

// The application, whose children are the program's windows: the mirror's own root.
constexpr QAccessible::Id kRoot = 0;

// What the page has of one object: its element's parent, children and description.
struct Node {
    QAccessible::Id parent = kRoot;
    int depth = 0;
    std::vector<QAccessible::Id> children;
    std::string shown;
    // A list, whose items come and go without events of their own (the plot's dots).
    bool list = false;
    // The end of the object, which can come without an event (a widget deleted while shown).
    QMetaObject::Connection gone;
};

struct Bridge {
    bool running = false;
    bool stale = false;
    QAccessible::Id focus = 0;
    QObject* root = nullptr;
    // Every object the page has an element for, and the root.
    std::unordered_map<QAccessible::Id, Node> nodes;
    // What the events since the last pass named: the objects whose children are to be listed
    // again, the objects to be described again, the lists (after an announcement), everything.
    std::unordered_set<QAccessible::Id> relist;
    std::unordered_set<QAccessible::Id> redescribe;
    // Objects whose children are all to be described again (a menu bar whose actions changed).
    std::unordered_set<QAccessible::Id> deep;
    bool lists = false;
    bool whole = true;
    // What the page was last told besides the objects (language, direction, focus).
    std::string head;
    // The milliseconds of the passes that had nothing to tell the page, for the benchmarks.
    double unreported = 0;
};

Bridge& bridge() {
    static Bridge b;
    return b;
}

void markStale();

const char* ariaRole(QAccessible::Role role, const QAccessibleInterface* iface) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::MenuBar:
        return "menubar";
    case QAccessible::PopupMenu:
        return "menu";
    case QAccessible::MenuItem:
        return "menuitem";
    case QAccessible::ScrollBar:
        return "scrollbar";
    case QAccessible::Slider:
        return "slider";
    case QAccessible::SpinBox:
        return "spinbutton";
    case QAccessible::ProgressBar:
        return "progressbar";
    case QAccessible::EditableText:
        return "textbox";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::List:
        return "listbox";
    case QAccessible::ListItem:
        return "option";
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return "dialog";
    case QAccessible::Separator:
        return "separator";
    case QAccessible::PageTabList:
        return "tablist";
    case QAccessible::PageTab:
        return "tab";
    case QAccessible::ComboBox:
        return "combobox";
    case QAccessible::Link:
        return "link";
    case QAccessible::Graphic:
        return "img";
    case QAccessible::ToolBar:
        return "toolbar";
    case QAccessible::Grouping: {
        // Option buttons in a frame of their own are a group of options.
        for (int i = 0, n = iface->childCount(); i < n; ++i)
            if (const QAccessibleInterface* c = iface->child(i); c && c->role() == QAccessible::RadioButton)
                return "radiogroup";
        return "group";
    }
    default:
        // Windows, panes and the like: a group where they have a name, nothing of their own otherwise.
        return iface->text(QAccessible::Name).isEmpty() ? "" : "group";
    }
}

int flagsOf(QAccessible::State s) {
    return (s.disabled ? kDisabled : 0) | (s.checkable ? kCheckable : 0) | (s.checked ? kChecked : 0) |
           (s.selected ? kSelected : 0) | (s.expanded ? kExpanded : 0) | (s.collapsed ? kCollapsed : 0) |
           (s.readOnly ? kReadOnly : 0) | (s.hasPopup ? kHasPopup : 0) | (s.selectable ? kSelectable : 0);
}

void appendJson(std::string& out, const QString& text) {
    out += '"';
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// What the page shows of one object, as the JSON array's items after its id and parent's; its place
// relative to `origin`, its parent's.
std::string describe(QAccessibleInterface* iface, QAccessible::Role role, QAccessible::State state,
                     const QPoint& origin) {
    std::string out;
    const QRect r = iface->rect().translated(-origin);
    QString value, minimum, maximum;
    if (QAccessibleValueInterface* v = iface->valueInterface()) {
        value = v->currentValue().toString();
        minimum = v->minimumValue().toString();
        maximum = v->maximumValue().toString();
    } else {
        value = iface->text(QAccessible::Value);
    }
    const QString name = iface->text(QAccessible::Name);
    QString description = iface->text(QAccessible::Description);
    if (description == name)
        description.clear();
    out += '"';
    out += ariaRole(role, iface);
    out += "\",";
    appendJson(out, name);
    out += ',';
    appendJson(out, value);
    out += ',' + std::to_string(flagsOf(state)) + ',' + std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' +
           std::to_string(r.width()) + ',' + std::to_string(r.height()) + ',';
    appendJson(out, minimum);
    out += ',';
    appendJson(out, maximum);
    out += ',';
    appendJson(out, description);
    return out;
}

bool mirroredAtAll(QAccessible::Role role, QAccessible::State state) {
    return !state.invisible && role != QAccessible::Notification && role != QAccessible::ToolTip;
}

QObject* rootObject() {
    return bridge().root ? bridge().root : qApp;
}

QAccessibleInterface* interfaceOf(QAccessible::Id id) {
    QAccessibleInterface* iface =
        id == kRoot ? QAccessible::queryAccessibleInterface(rootObject()) : QAccessible::accessibleInterface(id);
    return iface && iface->isValid() ? iface : nullptr;
}

QAccessible::Id keyOf(QAccessibleInterface* iface) {
    return iface->role() == QAccessible::Application || iface->object() == rootObject() ? kRoot
                                                                                         : QAccessible::uniqueId(iface);
}

QPoint screenOrigin() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

// What one pass hands the page: JSON arrays, and the objects it has described.
struct Pass {
    std::string nodes = "[";
    std::string lists = "[";
    std::string gone = "[";
    std::unordered_set<QAccessible::Id> described;

    static void add(std::string& to, const std::string& item) {
        if (to.size() > 1)
            to += ',';
        to += item;
    }
    bool empty() const { return nodes.size() == 1 && lists.size() == 1 && gone.size() == 1; }
};

// `node` described for the page where what it shows has changed, and always where it has moved to
// another parent.
void describeNode(Pass& pass, QAccessible::Id id, Node& node, QAccessibleInterface* iface, QAccessible::Role role,
                  QAccessible::State state, const QPoint& origin, bool moved) {
    std::string shown = describe(iface, role, state, origin);
    pass.described.insert(id);
    node.list = role == QAccessible::List;
    const bool changed = shown != node.shown;
    if (!changed && !moved)
        return;
    std::string item = '[' + std::to_string(id) + ',' + std::to_string(node.parent);
    if (changed) {
        item += ',';
        item += shown;
    }
    item += ']';
    Pass::add(pass.nodes, item);
    node.shown = std::move(shown);
}

// The object and everything below it gone from the page.
void forget(Pass& pass, QAccessible::Id id) {
    Bridge& b = bridge();
    const auto found = b.nodes.find(id);
    if (found == b.nodes.end())
        return;
    for (const QAccessible::Id child : found->second.children)
        if (const auto c = b.nodes.find(child); c != b.nodes.end() && c->second.parent == id)
            forget(pass, child);
    QObject::disconnect(found->second.gone);
    b.nodes.erase(found);
    Pass::add(pass.gone, std::to_string(id));
}

// The end of an object that the page shows: its parent's children are listed again.
void watch(Node& node, QAccessible::Id id, QAccessibleInterface* iface) {
    QObject* object = iface->object();
    if (!object || QAccessible::queryAccessibleInterface(object) != iface)
        return;
    node.gone = QObject::connect(object, &QObject::destroyed, qApp, [id] {
        Bridge& b = bridge();
        if (const auto found = b.nodes.find(id); found != b.nodes.end()) {
            b.relist.insert(found->second.parent);
            markStale();
        }
    });
}

// Each child of `iface` that the page shows, in order, with its id, role and state. Qt's widgets make
// their list of children anew at each child(), so each child is asked for once.
template <typename Visit> void forEachShownChild(QAccessibleInterface* iface, Visit visit) {
    for (int i = 0, count = iface->childCount(); i < count; ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c || !c->isValid())
            continue;
        const QAccessible::State state = c->state();
        const QAccessible::Role role = c->role();
        if (mirroredAtAll(role, state))
            visit(c, QAccessible::uniqueId(c), role, state);
    }
}

// The children of `id` (its interface `iface`) listed again, in their order: those that are new to
// the page (or everything below, where `deep`) described and listed in turn, those that are no
// longer there gone.
void listChildren(Pass& pass, QAccessible::Id id, QAccessibleInterface* iface, bool deep) {
    Bridge& b = bridge();
    const int depth = b.nodes[id].depth;
    std::vector<QAccessible::Id> children;
    if (depth < kDeepest) {
        const QPoint origin = id == kRoot ? screenOrigin() : iface->rect().topLeft();
        forEachShownChild(iface, [&](QAccessibleInterface* c, QAccessible::Id childId, QAccessible::Role role,
                                     QAccessible::State state) {
            children.push_back(childId);
            const auto [it, added] = b.nodes.try_emplace(childId);
            Node& node = it->second;
            const bool moved = !added && node.parent != id;
            if (!added && !moved && !deep)
                return;
            if (moved)
                if (const auto old = b.nodes.find(node.parent); old != b.nodes.end())
                    std::erase(old->second.children, childId);
            node.parent = id;
            node.depth = depth + 1;
            if (added)
                watch(node, childId, c);
            describeNode(pass, childId, node, c, role, state, origin, moved);
            listChildren(pass, childId, c, deep);
        });
    }
    Node& self = b.nodes[id];
    if (!self.children.empty()) {
        const std::unordered_set<QAccessible::Id> kept(children.begin(), children.end());
        for (const QAccessible::Id old : std::vector<QAccessible::Id>(self.children))
            if (!kept.contains(old))
                if (const auto c = b.nodes.find(old); c != b.nodes.end() && c->second.parent == id)
                    forget(pass, old);
    }
    Node& listed = b.nodes[id];
    if (children == listed.children)
        return;
    std::string item = '[' + std::to_string(id) + ",[";
    for (std::size_t i = 0; i < children.size(); ++i)
        item += (i ? "," : "") + std::to_string(children[i]);
    item += "]]";
    Pass::add(pass.lists, item);
    listed.children = std::move(children);
}

// The object named by an event, where the page has none for it: its nearest ancestor that the page
// has, whose children are then listed again.
QAccessible::Id nearestShown(QAccessibleInterface* iface) {
    const Bridge& b = bridge();
    QAccessibleInterface* p = iface->parent();
    for (int depth = 0; p && p->isValid() && depth < kDeepest; ++depth, p = p->parent()) {
        const QAccessible::Id id = keyOf(p);
        if (id == kRoot || b.nodes.contains(id))
            return id;
    }
    return kRoot;
}

// The events' objects brought in step: children listed again (and everything below described again
// for those in `deep`), objects described again; an object that is no longer shown has its
// parent's children listed again.
void bringInStep(Pass& pass, const std::unordered_set<QAccessible::Id>& deep) {
    Bridge& b = bridge();
    for (int round = 0; round < kDeepest && (!b.relist.empty() || !b.redescribe.empty()); ++round) {
        const std::unordered_set<QAccessible::Id> relist = std::move(b.relist);
        const std::unordered_set<QAccessible::Id> redescribe = std::move(b.redescribe);
        b.relist.clear();
        b.redescribe.clear();
        for (const QAccessible::Id id : relist) {
            const auto found = b.nodes.find(id);
            if (found == b.nodes.end())
                continue;
            QAccessibleInterface* iface = interfaceOf(id);
            if (id != kRoot && (!iface || !mirroredAtAll(iface->role(), iface->state())))
                b.relist.insert(found->second.parent);
            else if (iface)
                listChildren(pass, id, iface, deep.contains(id));
        }
        for (const QAccessible::Id id : redescribe) {
            const auto found = b.nodes.find(id);
            if (id == kRoot || found == b.nodes.end() || pass.described.contains(id))
                continue;
            QAccessibleInterface* iface = interfaceOf(id);
            const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
            const QAccessible::State state = iface ? iface->state() : QAccessible::State();
            if (!iface || !mirroredAtAll(role, state)) {
                b.relist.insert(found->second.parent);
                continue;
            }
            const QAccessibleInterface* parent = interfaceOf(found->second.parent);
            const QPoint origin =
                found->second.parent == kRoot || !parent ? screenOrigin() : parent->rect().topLeft();
            describeNode(pass, id, found->second, iface, role, state, origin, false);
        }
    }
}

// The language the program speaks, as its own translation says, "en" without one.
QString programLanguage() {
    for (const QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        if (!t->language().isEmpty())
            return QString(t->language()).replace(u'_', u'-');
    return QStringLiteral("en");
}

void sync() {
    Bridge& b = bridge();
    if (!b.stale)
        return;
    b.stale = false;
    QElapsedTimer clock;
    clock.start();
    Pass pass;
    if (b.whole) {
        b.whole = false;
        b.lists = false;
        b.relist.clear();
        b.redescribe.clear();
        b.deep.clear();
        if (QAccessibleInterface* root = interfaceOf(kRoot))
            listChildren(pass, kRoot, root, true);
    }
    // A list's items come and go without events: each pass lists them again (those already there
    // are not described again, but all of them after an announcement, which tells of new items).
    std::unordered_set<QAccessible::Id> deep = std::move(b.deep);
    b.deep.clear();
    for (const auto& [id, node] : b.nodes)
        if (node.list) {
            b.relist.insert(id);
            b.redescribe.insert(id);
            if (b.lists)
                deep.insert(id);
        }
    b.lists = false;

    // The object the last focus event named, while it is there; else the widget with the focus.
    QAccessibleInterface* focused = b.focus ? interfaceOf(b.focus) : nullptr;
    if (!focused || focused->state().invisible) {
        focused = QApplication::focusWidget() ? QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                                              : nullptr;
        if (focused)
            if (QAccessibleInterface* inner = focused->focusChild())
                focused = inner;
    }
    const QAccessible::Id focus = focused ? keyOf(focused) : 0;
    if (focused && focus != kRoot && !b.nodes.contains(focus))
        b.relist.insert(nearestShown(focused));
    bringInStep(pass, deep);

    std::string head = "{\"lang\":";
    appendJson(head, programLanguage());
    head += QGuiApplication::isRightToLeft() ? ",\"dir\":\"rtl\"" : ",\"dir\":\"ltr\"";
    head += ",\"focus\":" + std::to_string(focus);
    if (pass.empty() && head == b.head) {
        b.unreported += double(clock.nsecsElapsed()) / 1e6;
        return;
    }
    b.head = head;
    const std::string all = head + ",\"nodes\":" + pass.nodes + "],\"lists\":" + pass.lists + "],\"gone\":" + pass.gone + "]}";
    arcwise_mirror_sync(all.c_str(), b.unreported + double(clock.nsecsElapsed()) / 1e6);
    b.unreported = 0;
}

void markStale() {
    Bridge& b = bridge();
    if (b.stale || !qApp)
        return;
    b.stale = true;
    arcwise_mirror_schedule();
}

// What an event changed: for objects that came, went or moved, their parents' children (and their
// own); for the rest, the object's description. An object the page has no element for yet has its
// nearest ancestor's children listed again.
void onUpdate(QAccessibleEvent* event) {
    Bridge& b = bridge();
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface && event->child() >= 0)
        if (QAccessibleInterface* child = iface->child(event->child()))
            iface = child;
    if (!iface || !iface->isValid()) {
        markStale();
        return;
    }
    const QAccessible::Id id = keyOf(iface);
    const auto found = b.nodes.find(id);
    const bool shown = id == kRoot || found != b.nodes.end();
    if (event->type() == QAccessible::Focus)
        b.focus = id;
    switch (event->type()) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectReorder:
    case QAccessible::ParentChanged:
    case QAccessible::TableModelChanged:
    case QAccessible::PopupMenuStart:
    case QAccessible::PopupMenuEnd:
    case QAccessible::MenuStart:
    case QAccessible::MenuEnd:
    case QAccessible::DialogStart:
    case QAccessible::DialogEnd:
        if (!shown) {
            b.relist.insert(nearestShown(iface));
            break;
        }
        b.relist.insert(id);
        if (id != kRoot) {
            b.redescribe.insert(id);
            b.relist.insert(found->second.parent);
        }
        break;
    default:
        if (!shown)
            b.relist.insert(nearestShown(iface));
        else if (id != kRoot)
            b.redescribe.insert(id);
        break;
    }
    markStale();
}

// A widget tells no accessibility event when it moves or changes size (a zoom, a window's layout):
// its description is looked at again, and where it changed size, its children's too (a plot's dots
// are placed by its size). Nor when its actions change (a menu bar's items): its children are
// listed and described again.
class GeometryWatch final : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize) && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isVisible())
            moved(object, type == QEvent::Resize);
        else if ((type == QEvent::ActionAdded || type == QEvent::ActionRemoved || type == QEvent::ActionChanged) &&
                 object->isWidgetType())
            actionsChanged(object);
        return false;
    }

private:
    static void actionsChanged(QObject* object) {
        Bridge& b = bridge();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        if (!iface)
            return;
        const QAccessible::Id id = keyOf(iface);
        if (id == kRoot || !b.nodes.contains(id))
            return;
        b.relist.insert(id);
        b.deep.insert(id);
        markStale();
    }

    static void moved(QObject* object, bool resized) {
        Bridge& b = bridge();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        if (!iface)
            return;
        const auto found = b.nodes.find(keyOf(iface));
        if (found == b.nodes.end() || found->first == kRoot)
            return;
        b.redescribe.insert(found->first);
        if (resized)
            b.redescribe.insert(found->second.children.begin(), found->second.children.end());
        markStale();
    }
};

void onRootObject(QObject* object) {
    bridge().root = object;
    bridge().whole = true;
    markStale();
}

QAccessibleInterface* mirrored(unsigned id) {
    QAccessibleInterface* iface = QAccessible::accessibleInterface(QAccessible::Id(id));
    return iface && iface->isValid() ? iface : nullptr;
}

void accessibleAction(unsigned id) {
    QAccessibleInterface* iface = mirrored(id);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions)
        return;
    const QStringList names = actions->actionNames();
    for (const QString& action : {QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::toggleAction(),
                                  QAccessibleActionInterface::showMenuAction(),
                                  QAccessibleActionInterface::setFocusAction()}) {
        if (names.contains(action)) {
            actions->doAction(action);
            return;
        }
    }
}

void accessibleSetValue(unsigned id, const std::string& text) {
    if (QAccessibleInterface* iface = mirrored(id); iface && !iface->state().readOnly)
        iface->setText(QAccessible::Value, QString::fromStdString(text));
}

void accessibleFocus(unsigned id) {
    QAccessibleInterface* iface = mirrored(id);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (actions && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
}

bool switchedOff() {
    const emscripten::val location = emscripten::val::global("location");
    if (location.isUndefined())
        return false;
    const emscripten::val params = emscripten::val::global("URLSearchParams").new_(location["search"]);
    const emscripten::val asked = params.call<emscripten::val>("get", std::string("a11y"));
    return asked.isString() && asked.as<std::string>() == "off";
}


// A whole walk of the tree, in order: each object shown, as [id, parent, the sibling before it],
// and what it shows.
struct Walked {
    QAccessible::Id id, parent, before;
    std::string shown;
};

void walkWhole(QAccessibleInterface* iface, QAccessible::Id id, int depth, std::vector<Walked>& out) {
    if (depth >= kDeepest)
        return;
    const QPoint origin = id == kRoot ? screenOrigin() : iface->rect().topLeft();
    QAccessible::Id before = 0;
    forEachShownChild(iface, [&](QAccessibleInterface* c, QAccessible::Id childId, QAccessible::Role role,
                                 QAccessible::State state) {
        out.push_back({childId, id, before, describe(c, role, state, origin)});
        before = childId;
        walkWhole(c, childId, depth + 1, out);
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(arcwise_accessibility) {
    emscripten::function("arcwiseAccessibleAction", &accessibleAction);
    emscripten::function("arcwiseAccessibleSetValue", &accessibleSetValue);
    emscripten::function("arcwiseAccessibleFocus", &accessibleFocus);
    emscripten::function("arcwiseMirrorPass", &sync);
}

bool startWebAccessibility() {
    Bridge& b = bridge();
    if (b.running)
        return true;
    if (switchedOff() || !arcwise_mirror_start())
        return false;
    b.running = true;
    QAccessible::installRootObjectHandler(onRootObject);
    QAccessible::installUpdateHandler(onUpdate);
    if (qApp) {
        auto* watch = new GeometryWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    // Qt sends its events only while accessibility is active, which on a desktop the platform's
    // bridge says; here the bridge is ours.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(true);
    markStale();
    return true;
}

void runWebAccessibilityPass() {
    if (bridge().running)
        sync();
}

std::string webAccessibilityDrift() {
    Bridge& b = bridge();
    if (!b.running)
        return "the mirror is not running";
    b.stale = true;
    sync();
    std::vector<Walked> whole;
    if (QAccessibleInterface* root = interfaceOf(kRoot))
        walkWhole(root, kRoot, 0, whole);
    std::string drift;
    std::unordered_map<QAccessible::Id, std::vector<QAccessible::Id>> children;
    for (const Walked& w : whole) {
        children[w.parent].push_back(w.id);
        const auto found = b.nodes.find(w.id);
        if (found == b.nodes.end())
            drift = "the mirror has no " + std::to_string(w.id) + ": " + w.shown;
        else if (found->second.parent != w.parent)
            drift = "the mirror has " + std::to_string(w.id) + " in another parent";
        else if (found->second.shown != w.shown)
            drift = "the mirror shows " + found->second.shown + " for " + w.shown;
        if (!drift.empty())
            return drift;
    }
    if (b.nodes.size() != whole.size() + 1)
        return "the mirror has " + std::to_string(b.nodes.size() - 1) + " objects for " + std::to_string(whole.size());
    for (const auto& [id, node] : b.nodes)
        if (node.children != children[id])
            return "the children of " + std::to_string(id) + " are not in the mirror's order";
    std::string json = "[";
    for (const Walked& w : whole)
        json += (json.size() > 1 ? ",[" : "[") + std::to_string(w.id) + ',' + std::to_string(w.parent) + ',' +
                std::to_string(w.before) + ']';
    json += ']';
    if (char* page = arcwise_mirror_drift(json.c_str())) {
        drift = page;
        std::free(page);
    }
    return drift;
}

void announceOnPage(const char* text) {
    arcwise_mirror_announce(text);
    // What is announced has changed without an event of its own, as a plot's dots do when it is
    // cleared: the lists' items are listed again.
    bridge().lists = true;
    markStale();
}

} // namespace shell::platform

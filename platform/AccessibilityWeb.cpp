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
// Every change of one pass of the event loop reaches the page at once: an event only marks the
// mirror stale, and the next pass walks the tree and hands the page what differs.
//
// From the page, a screen reader's own click on a mirrored control does the control's action, a
// value set in a mirrored box is set in the box, and a mirrored element that takes the page's focus
// hands it back to the canvas and gives the control Qt's focus.

#include "AccessibilityWeb.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstdio>
#include <string>
#include <unordered_map>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

// The page's side: the mirror's container after the canvas, the live region at the end of the body,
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
    "#arcwise-mirror, #arcwise-mirror * { position: absolute; box-sizing: border-box; margin: 0; padding: 0;" +
    " border: 0; overflow: hidden; color: transparent; background: transparent; outline: none;" +
    " caret-color: transparent; font: 1px sans-serif; pointer-events: none; }" +
    "#arcwise-mirror { left: 0; top: 0; width: 100%; height: 100%; opacity: 0; contain: strict; }" +
    "#arcwise-announcements { position: absolute; width: 1px; height: 1px; overflow: hidden;" +
    " clip-path: inset(50%); white-space: nowrap; color: transparent; pointer-events: none; }");
  doc.adoptedStyleSheets = [...doc.adoptedStyleSheets, sheet];
  const root = doc.createElement("div");
  root.id = "arcwise-mirror";
  canvas.parentNode.insertBefore(root, canvas.nextSibling);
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

// The mirror brought in step with `json` (the program took `walked` milliseconds to write it): {lang, dir, x, y, focus, nodes: [[id, parent, role, name,
// value, flags, x, y, width, height, minimum, maximum, description], ...]}, parents before their
// children, in order; a node that has not changed since the last time comes as [id, parent] only.
// Only what differs is written; elements of objects no longer there go.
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
  root.arcX = state.x;
  root.arcY = state.y;
  const seen = new Set();
  const moved = new Set();
  const last = new Map();
  const valued = new Set(["scrollbar", "slider", "spinbutton", "progressbar"]);
  for (const node of state.nodes) {
    const [id, parent] = node;
    const container = (parent && m.elements.get(parent)) || root;
    let el = m.elements.get(id);
    if (node.length > 2) {
      const [, , given, name, value, flags, x, y, w, h, min, max, description] = node;
      const tag = given === "textbox" ? "input" : "div";
      if (el && el.localName !== tag) {
        el.remove();
        el = undefined;
      }
      if (!el) {
        el = m.doc.createElement(tag);
        el.id = "arcwise-a11y-" + id;
        el.arcId = id;
        el.arcAttrs = {};
        // Focusable by a screen reader, which then hands the focus to Qt (focusin above).
        el.tabIndex = -1;
        if (tag === "input")
          el.type = "text";
        m.elements.set(id, el);
      }
      if (el.arcX !== x || el.arcY !== y)
        moved.add(el);
      el.arcX = x;
      el.arcY = y;
      if (el.arcW !== w || el.arcH !== h)
        moved.add(el);
      el.arcW = w;
      el.arcH = h;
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
    if (!el)
      continue;
    seen.add(id);
    // Placed within its parent's element, which is where its parent's control is.
    if (moved.has(el) || moved.has(container) || el.parentNode !== container) {
      el.style.cssText = "left:" + (el.arcX - container.arcX) + "px;top:" + (el.arcY - container.arcY) +
                         "px;width:" + el.arcW + "px;height:" + el.arcH + "px";
      moved.add(el);
    }
    const after = last.get(container);
    const before = after ? after.nextElementSibling : container.firstElementChild;
    if (el.parentNode !== container || el !== before)
      container.insertBefore(el, before);
    last.set(container, el);
  }
  for (const [id, el] of m.elements) {
    if (!seen.has(id)) {
      el.remove();
      m.elements.delete(id);
    }
  }
  attr(canvas, "aria-activedescendant", state.focus && seen.has(state.focus) ? "arcwise-a11y-" + state.focus : null);
  } catch (e) {
    m.errors = (m.errors || 0) + 1;
    console.error("Arcwise's accessibility mirror: " + e);
  }
  // The time the mirror has taken, the program's walk of its tree included, for the benchmarks.
  m.spent = (m.spent || 0) + walked + performance.now() - started;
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

struct Bridge {
    bool running = false;
    bool stale = false;
    QAccessible::Id focus = 0;
    QObject* root = nullptr;
    // What the page shows of each object, as the last walk found it.
    std::unordered_map<QAccessible::Id, std::string> shown;
};

Bridge& bridge() {
    static Bridge b;
    return b;
}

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

// What the page shows of one object, as the JSON array's items after its id and parent's.
std::string describe(QAccessibleInterface* iface, QAccessible::Role role, QAccessible::State state) {
    std::string out;
    const QRect r = iface->rect();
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

// The tree below `iface`, in order, into `nodes`: each object as [id, parent, ...what it shows], or
// [id, parent] where it shows what it showed at the last walk (`before`). `now` collects what each
// object shows.
void walk(QAccessibleInterface* iface, QAccessible::Id parent, int depth, std::string& nodes,
          const std::unordered_map<QAccessible::Id, std::string>& before,
          std::unordered_map<QAccessible::Id, std::string>& now) {
    if (!iface || !iface->isValid() || depth > kDeepest)
        return;
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    if (state.invisible || role == QAccessible::Notification || role == QAccessible::ToolTip)
        return;
    QAccessible::Id id = parent;
    if (role != QAccessible::Application) {
        id = QAccessible::uniqueId(iface);
        std::string shown = describe(iface, role, state);
        if (nodes.size() > 1)
            nodes += ',';
        nodes += '[' + std::to_string(id) + ',' + std::to_string(parent);
        const auto old = before.find(id);
        if (old == before.end() || old->second != shown) {
            nodes += ',';
            nodes += shown;
        }
        nodes += ']';
        now.emplace(id, std::move(shown));
    }
    for (int i = 0, n = iface->childCount(); i < n; ++i)
        walk(iface->child(i), id, depth + 1, nodes, before, now);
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
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(b.root ? b.root : qApp);
    std::string nodes = "[";
    std::unordered_map<QAccessible::Id, std::string> now;
    walk(root, 0, 0, nodes, b.shown, now);
    nodes += ']';
    b.shown = std::move(now);

    // The object the last focus event named, while it is there; else the widget with the focus.
    QAccessibleInterface* focused = b.focus ? QAccessible::accessibleInterface(b.focus) : nullptr;
    if (!focused || !focused->isValid() || focused->state().invisible) {
        focused = QApplication::focusWidget() ? QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                                              : nullptr;
        if (focused)
            if (QAccessibleInterface* inner = focused->focusChild())
                focused = inner;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    std::string all = "{\"lang\":";
    appendJson(all, programLanguage());
    all += QGuiApplication::isRightToLeft() ? ",\"dir\":\"rtl\"" : ",\"dir\":\"ltr\"";
    all += ",\"x\":" + std::to_string(origin.x()) + ",\"y\":" + std::to_string(origin.y()) +
           ",\"focus\":" + std::to_string(focused ? QAccessible::uniqueId(focused) : 0) + ",\"nodes\":" + nodes + '}';
    arcwise_mirror_sync(all.c_str(), double(clock.nsecsElapsed()) / 1e6);
}

void markStale() {
    Bridge& b = bridge();
    if (b.stale || !qApp)
        return;
    b.stale = true;
    QTimer::singleShot(0, qApp, sync);
}

void onUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface && event->child() >= 0)
            iface = iface->child(event->child());
        bridge().focus = iface ? QAccessible::uniqueId(iface) : 0;
    }
    markStale();
}

void onRootObject(QObject* object) {
    bridge().root = object;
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

} // namespace

EMSCRIPTEN_BINDINGS(arcwise_accessibility) {
    emscripten::function("arcwiseAccessibleAction", &accessibleAction);
    emscripten::function("arcwiseAccessibleSetValue", &accessibleSetValue);
    emscripten::function("arcwiseAccessibleFocus", &accessibleFocus);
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
    // Qt sends its events only while accessibility is active, which on a desktop the platform's
    // bridge says; here the bridge is ours.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(true);
    markStale();
    return true;
}

void announceOnPage(const char* text) {
    arcwise_mirror_announce(text);
    // What is announced has changed without an event of its own, as a plot's dots do when it is
    // cleared.
    markStale();
}

} // namespace shell::platform

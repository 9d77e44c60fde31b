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
#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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
  const unseen = (el) => {
    const s = el.style;
    s.position = "absolute"; s.boxSizing = "border-box"; s.margin = "0"; s.padding = "0"; s.border = "0";
    s.overflow = "hidden"; s.color = "transparent"; s.background = "transparent"; s.outline = "none";
    s.caretColor = "transparent"; s.font = "1px sans-serif"; s.pointerEvents = "none";
  };
  const root = doc.createElement("div");
  root.id = "arcwise-mirror";
  unseen(root);
  canvas.parentNode.insertBefore(root, canvas.nextSibling);
  const live = doc.createElement("div");
  live.id = "arcwise-announcements";
  live.setAttribute("role", "status");
  live.setAttribute("aria-live", "polite");
  live.setAttribute("aria-atomic", "true");
  unseen(live);
  live.style.width = "1px"; live.style.height = "1px"; live.style.clipPath = "inset(50%)"; live.style.whiteSpace = "nowrap";
  doc.body.appendChild(live);
  canvas.setAttribute("role", "application");
  canvas.setAttribute("aria-owns", root.id);
  const mirror = { module: Module, canvas, root, live, doc, unseen, elements: new Map() };
  canvas.arcAttrs = {};
  root.arcAttrs = {};
  root.arcStyle = {};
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

// The mirror brought in step with `json`: {lang, dir, x, y, focus, nodes: [[id, parent, role, name,
// value, flags, x, y, width, height, minimum, maximum, description], ...]}, parents before their
// children, in order. Only what differs is written; elements of objects no longer there go.
EM_JS(void, arcwise_mirror_sync, (const char* json), {
  const m = globalThis.arcwiseMirror;
  if (!m)
    return;
  const state = JSON.parse(UTF8ToString(json));
  const attr = (el, name, value) => {
    if (el.arcAttrs[name] === value)
      return;
    el.arcAttrs[name] = value;
    if (value === null)
      el.removeAttribute(name);
    else
      el.setAttribute(name, value);
  };
  const style = (el, name, value) => {
    if (el.arcStyle[name] !== value) {
      el.arcStyle[name] = value;
      el.style[name] = value;
    }
  };
  const root = m.root, canvas = m.canvas;
  attr(root, "lang", state.lang);
  attr(root, "dir", state.dir);
  attr(canvas, "lang", state.lang);
  attr(canvas, "dir", state.dir);
  style(root, "left", canvas.offsetLeft + "px");
  style(root, "top", canvas.offsetTop + "px");
  style(root, "width", canvas.clientWidth + "px");
  style(root, "height", canvas.clientHeight + "px");
  const seen = new Set();
  const origins = new Map([[0, [state.x, state.y]]]);
  const last = new Map();
  const valued = new Set(["scrollbar", "slider", "spinbutton", "progressbar"]);
  for (const [id, parent, given, name, value, flags, x, y, w, h, min, max, description] of state.nodes) {
    const tag = given === "textbox" ? "input" : "div";
    let el = m.elements.get(id);
    if (el && el.localName !== tag) {
      el.remove();
      el = undefined;
    }
    if (!el) {
      el = m.doc.createElement(tag);
      el.id = "arcwise-a11y-" + id;
      el.arcId = id;
      el.arcAttrs = {};
      el.arcStyle = {};
      el.tabIndex = -1;
      m.unseen(el);
      if (tag === "input")
        el.type = "text";
      m.elements.set(id, el);
    }
    seen.add(id);
    const container = (parent && m.elements.get(parent)) || root;
    const origin = origins.get(parent) || origins.get(0);
    origins.set(id, [x, y]);
    style(el, "left", (x - origin[0]) + "px");
    style(el, "top", (y - origin[1]) + "px");
    style(el, "width", w + "px");
    style(el, "height", h + "px");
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

void walk(QAccessibleInterface* iface, QAccessible::Id parent, int depth, QJsonArray& nodes) {
    if (!iface || !iface->isValid() || depth > kDeepest)
        return;
    const QAccessible::State state = iface->state();
    const QAccessible::Role role = iface->role();
    if (state.invisible || role == QAccessible::Notification || role == QAccessible::ToolTip)
        return;
    QAccessible::Id id = parent;
    if (role != QAccessible::Application) {
        id = QAccessible::uniqueId(iface);
        const QRect r = iface->rect();
        QString value;
        QJsonValue minimum, maximum;
        if (QAccessibleValueInterface* v = iface->valueInterface()) {
            value = v->currentValue().toString();
            minimum = v->minimumValue().toString();
            maximum = v->maximumValue().toString();
        } else {
            value = iface->text(QAccessible::Value);
        }
        QString description = iface->text(QAccessible::Description);
        const QString name = iface->text(QAccessible::Name);
        if (description == name)
            description.clear();
        nodes.append(QJsonArray{qint64(id), qint64(parent), QLatin1String(ariaRole(role, iface)), name, value,
                                flagsOf(state), r.x(), r.y(), r.width(), r.height(), minimum, maximum,
                                description});
    }
    for (int i = 0, n = iface->childCount(); i < n; ++i)
        walk(iface->child(i), id, depth + 1, nodes);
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
    b.stale = false;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(b.root ? b.root : qApp);
    QJsonArray nodes;
    walk(root, 0, 0, nodes);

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
    const QJsonObject all{{QStringLiteral("lang"), programLanguage()},
                          {QStringLiteral("dir"), QGuiApplication::isRightToLeft() ? QStringLiteral("rtl")
                                                                                   : QStringLiteral("ltr")},
                          {QStringLiteral("x"), origin.x()},
                          {QStringLiteral("y"), origin.y()},
                          {QStringLiteral("focus"), focused ? qint64(QAccessible::uniqueId(focused)) : 0},
                          {QStringLiteral("nodes"), nodes}};
    arcwise_mirror_sync(QJsonDocument(all).toJson(QJsonDocument::Compact).constData());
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

#pragma once
// Screen-space interface: canvases, laid-out rectangles, images, labels, buttons, groups,
// scroll bars and toggles, all plain components on game objects, plus a small immediate
// mode panel for development screens.
//
// Layout is in reference pixels: a canvas is as large as its reference resolution scaled
// to the screen, and every element's rectangle is computed from its parent's through
// anchors (fractions of the parent, (0, 0) top left), a pivot, an offset and a size.
//
// The toolkit keeps state only. Once per frame, in the engine's UiEvents phase, every
// pointer that went down is given to the top-most element under it, which keeps it until it
// goes up (PointerHandler), and the frame's taps go to the top-most element under them; a
// tap that no element is under goes to the 3D object under it as the message "onTap". In
// the UiRecord phase, when the backend draws, what every canvas shows is recorded through
// Draw2D. `Ui::collectDrawList()` gives the same list to tests, headless too.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Render.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
class CanvasGroup;

namespace Ui {
// What a tap beside every element sends to the 3D object under it; most objects ignore it.
inline constexpr MessageName onTapMessage{"onTap", MessageName::Optional};
} // namespace Ui

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Where the pivot sits, from the point the anchors give.
    Vec2 anchoredPosition{};
    // Size beyond the anchored area (the full size when both anchors are the same point).
    Vec2 sizeDelta{100, 100};
    // Scales the drawn rectangle about the pivot (a fill bar's horizontal scale).
    Vec2 scale{1, 1};
    // Degrees about the screen axis through the pivot, counter-clockwise on screen (needles
    // and dials). It turns the element's own drawing; children and taps keep the plain layout.
    float rotation = 0;

    // Covers the parent exactly.
    RectTransform& stretch();
    // A fixed-size box whose pivot sits `position` away from a point of the parent.
    RectTransform& place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size);
    // Rectangle in the canvas's reference pixels, scale applied.
    Rect rect() const;
    // The same without `scale`, as children lay themselves out in it.
    Rect layoutRect() const;
    // On screen, in window pixels.
    Rect screenRect() const;
};

// Scales from a reference resolution: by width, by height or between (0 = width, 1 = height).
class Canvas : public Component {
public:
    // WidthOrHeight blends the two scales by `matchWidthOrHeight`. Expand takes the smaller
    // one, so the canvas is at least the reference size both ways and a layout made for the
    // reference never overlaps itself on a squarer or a wider screen.
    enum class ScreenMatch { WidthOrHeight, Expand };
    Vec2 referenceResolution{1280, 720};
    ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order; taps go to the highest first.
    int sortingOrder = 0;

    float scaleFactor() const;
    // The canvas's own size in reference pixels (the screen divided by the scale).
    Vec2 size() const;

    void awake() override;
    void onDestroy() override;
    ~Canvas() override;

    static std::vector<Canvas*> all();
};

// Alpha, interactable and blocking of a whole branch. Nested groups multiply alpha and
// combine the flags, unless a group ignores the ones above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What a group chain above an element amounts to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Whether taps can land on it (and stop at it).
    bool raycastTarget = true;
    // Colour multiplied in by a button's pressed or disabled look.
    Color tint{1, 1, 1, 1};
};

class Image : public Graphic {
public:
    // Sliced keeps the picture's corners at their size and stretches the middle.
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: from the top, clockwise
    // (Start) or counter-clockwise (End).
    enum class Origin { Start = 0, End = 1 };

    // A texture name (Textures) or a picture drawn by code (Pictures); "" for a plain colour.
    std::string picture;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    Origin fillOrigin = Origin::Start;
    bool preserveAspect = false;
    // Fills the rectangle at the picture's own aspect, cutting off what overflows (a scene's
    // picture on a card of another shape).
    bool cropToFill = false;
    // Sliced: the corner size as a fraction of the picture, and its size on screen in
    // reference pixels.
    float sliceBorder = 0.3f;
    float sliceSize = 24;

    float fillAmount() const { return fill_; }
    // Kept within 0..1.
    void setFillAmount(float v);

private:
    float fill_ = 1;
};

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }
    std::string text;
    // A label that shows a value reads it from here: `text` is rewritten after every frame's
    // updates, or, with `refreshEveryFrame` off, only when refresh() is called (its owner
    // decides when: a timer, a panel opening).
    std::function<std::string()> source;
    bool refreshEveryFrame = true;
    // Line height in reference pixels.
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Breaks lines at spaces to fit the width; otherwise one line per '\n'.
    bool wrap = false;
    float lineSpacing = 1.15f;

    // Lines as laid out in the current width.
    std::vector<std::string> lines() const;
    // Rewrites `text` from `source` now (nothing without one).
    void refresh();
    // A label that follows every frame already shows its value when its object first wakes,
    // not one frame later.
    void awake() override;
    void lateUpdate() override;
};

// Width of a line of text at a pixel height. Headless it is a fixed advance per code point,
// so layouts are the same everywhere; a window backend may install the font's measure.
struct TextMeasure {
    static inline std::function<float(std::string_view, float)> width;
    static float measure(std::string_view utf8, float size);
};

// One pointer as an interface element sees it. Window pixels.
struct PointerEvent {
    PointerId pointer = MousePointer;
    Vec2 position{};
    Vec2 pressPosition{};
    // Moved since the element's last event from this pointer.
    Vec2 delta{};
    // Whether the point is over the element (for an up: whether it was let go on it).
    bool over = false;
};

// A component on an interface element that follows the pointers pressed on it, for what is
// held (a pedal) or dragged rather than tapped. The element is the first object, from the
// graphic under the pointer up through its parents, with a Selectable or a PointerHandler;
// a Selectable that is not interactable takes no pointer. The element keeps the pointer it
// went down on until that pointer goes up, wherever it moves meanwhile, so a thumb that
// slides off a pedal still holds it. Each pointer is its own: two fingers on two pedals
// hold both, and two fingers on one pedal give two downs and two ups.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    // Each frame the pointer moved while it is held.
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

// Something tappable: a button, a toggle, a scroll bar. Shown pressed while any pointer that
// went down on it is held.
class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic that shows the pressed and disabled looks (the object's own by default).
    Graphic* targetGraphic = nullptr;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.72f, 0.72f, 0.72f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
    // Run by a tap on it while it is not interactable (a refused buy, a locked level).
    std::vector<std::function<void()>> onRefusedTap;

    bool isPressed() const { return pressed_; }
    // Interactable itself and through every group above it.
    bool isInteractable() const;

    void start() override;
    void update() override { applyLook(); }
    // Called by the tap routing.
    virtual void onTap(Vec2 canvasPoint) = 0;
    void setPressed(bool p);
    void applyLook();

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    // Handlers, in the order added.
    std::vector<std::function<void()>> onClick;
    // Besides the handlers, a named operation of the components on an object.
    ObjectRef target;
    std::string operation;
    OpArg argument;

    Button& addListener(std::function<void()> f) {
        onClick.push_back(std::move(f));
        return *this;
    }
    // What a tap does, also for code that presses the button.
    void click();
    void onTap(Vec2) override { click(); }
};

class Toggle : public Selectable {
public:
    bool isOn = true;
    // Shown while on.
    Graphic* graphic = nullptr;
    std::vector<std::function<void(bool)>> onValueChanged;

    void setIsOn(bool on);
    void onTap(Vec2) override { setIsOn(!isOn); }
    void update() override;
};

class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
    Direction direction = Direction::LeftToRight;
    // Size of the handle as a fraction of the track.
    float size = 0.2f;
    // 0 means continuous.
    int numberOfSteps = 0;
    RectTransform* handle = nullptr;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    // A tap puts the handle's centre under the finger.
    void onTap(Vec2 canvasPoint) override;
    void update() override;

private:
    float value_ = 0;
};

// Immediate-mode panel: `onGui` runs every frame and lays out labels and buttons in areas
// as it goes; a button returns true in the frame it is tapped. For development screens.
class ImmediatePanel : public Component {
public:
    void update() override;
    virtual void onGui() {}

protected:
    // Window pixels.
    void beginArea(Rect area);
    void endArea();
    void beginHorizontal();
    void endHorizontal();
    void label(std::string_view text);
    bool button(std::string_view text);
    // A plain backing panel, drawn where it is (it takes no room in the layout).
    void box(Rect r);
    float lineHeight = 36;

private:
    Rect nextRect(float width);
    struct Area {
        Rect r;
        Vec2 cursor;
        bool horizontal = false;
        float rowHeight = 0;
    };
    std::vector<Area> areas_;
};

namespace Ui {
struct DrawItem {
    Draw2D::Kind kind = Draw2D::Kind::Quad;
    // Window pixels; for text the anchor point of a line.
    Rect rect;
    Color color;
    std::string picture;
    Rect uv{0, 0, 1, 1};
    std::string text;
    float size = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    // Fans (rotated images, radial fills): window pixels and texture coordinates.
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;
    // The element it comes from.
    const Graphic* source = nullptr;
};

// Everything the canvases show now, bottom first.
std::vector<DrawItem> collectDrawList();
// Routes one tap in window pixels; returns the element that took it (nullptr if none).
Selectable* routeTap(Vec2 screenPoint);
// The graphic a tap at that point would land on (nullptr if none).
const Graphic* hitTest(Vec2 screenPoint);
// Whether a pointer there is over the interface, so a drag that starts on a button does not
// also turn what is behind it.
bool pointerOverUi(Vec2 screenPoint);
// The element that holds a pointer (nullptr if it went down on no element, or is not held).
GameObject* pointerTarget(PointerId pointer);
// What the groups from this object up make of it.
GroupState groupState(const GameObject& object);
// Alpha the element is drawn with: its colour's, tint's and its groups'.
float effectiveAlpha(const Graphic& g);
// The canvas the element belongs to, or nullptr.
Canvas* canvasOf(const GameObject& object);
// The frame's pointers and taps to the elements under them, and taps beside every element
// to the 3D object under them (the UiEvents phase).
void routeEvents();
// Records what every canvas shows through Draw2D (the UiRecord phase, which runs only when
// the backend draws).
void record();
} // namespace Ui

// The two roles of the layout pass: components that report sizes (texts, images, layout elements, groups)
// and components that set rectangles (layout groups, content size fitters). Axis 0 is horizontal, 1 vertical.
#pragma once

namespace engine {

class MeshInputs;

class LayoutProvider {
public:
    virtual ~LayoutProvider() = default;
    // Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInput(int axis) {}
    // A negative value means "no opinion"; among providers on one object the highest priority wins.
    virtual float minSize(int axis) const { return -1; }
    virtual float preferredSize(int axis) const { return -1; }
    virtual float flexibleSize(int axis) const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // Adds the provider's own settings that its sizes are worked out from, beside its rectangle and what the
    // tree's marks cover (texts and images mark their tree when a value their sizes read changes), so the
    // canvas pass can tell a tree whose layout would come out the same.
    virtual void AddSizeSettings(MeshInputs& in) const {}
};

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Called parents first, horizontal for the whole tree before vertical.
    virtual void SetLayout(int axis) = 0;
    // Fitters size their own rectangle before groups place the children inside it.
    virtual int controllerOrder() const { return 1; }
    // Adds every setting SetLayout and the sizes it reports read, beside the rectangles and the providers'
    // sizes (see LayoutProvider::AddSizeSettings).
    virtual void AddSettings(MeshInputs& in) const {}
};

}  // namespace engine

// A node that draws its children itself and forgot to say so.
class Frame : public Node {
public:
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;
};

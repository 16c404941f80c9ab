#pragma once
// A rendering context that nests MakeCurrent / ReleaseCurrent by a counter: only
// the outermost pair binds and unbinds. Subclasses say how to bind.
class CRenderContext {
 public:
  virtual ~CRenderContext() = default;

  virtual bool IsValid() const = 0;
  bool MakeCurrent();
  void ReleaseCurrent();
  int Nesting() const { return nesting; }

 protected:
  // Bind for the outermost MakeCurrent; Unbind restores what was current before.
  virtual bool Bind() = 0;
  virtual void Unbind() = 0;
  // While a paint holds the context, the pairs only count.
  virtual bool IsHeldByPaint() const { return false; }

 private:
  int nesting = 0;
};

#pragma once
// Root of the program's framework-style classes. Run-time type checks use C++
// RTTI (dynamic_cast), so no class record or name strings are kept.
class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
  virtual ~CObject() = default;
};

// True when the object is an instance of T or of a class derived from it.
template <class T, class U>
bool IsKindOf(const U* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

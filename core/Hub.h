#pragma once
// The one way lower layers reach the user interface: the active view's GL
// context and scene, the main frame's progress display and caption, and the
// main frame's relays to the floating windows. The application installs its
// hub at start-up; tests install fakes. The default hub does nothing, so code
// below ui/ never needs a window to run.
#include <string>

class COGLView;
class COGLObject;
class COGLLight;
class COGLTexture2D;

class CHub {
 public:
  virtual ~CHub() = default;

  // The active scene view, or null.
  virtual COGLView* ActiveView() { return nullptr; }
  virtual bool MakeActiveViewCurrent() { return false; }
  virtual void ReleaseActiveViewCurrent() {}
  // Applies the active view's scene texture filtering to the texture.
  virtual void ApplyActiveTextureQuality(COGLTexture2D* texture) { (void)texture; }
  // Redraws the view's window without erasing it, if the window still exists.
  virtual void InvalidateView(COGLView* view) { (void)view; }
  // Told after each frame the view's window has shown.
  virtual void FrameDrawn(COGLView* view) { (void)view; }

  // The main frame's progress display.
  virtual void BeginProgress(int steps, const std::string& text) {
    (void)steps;
    (void)text;
  }
  virtual void StepProgress() {}
  virtual void EndProgress() {}
  virtual void SetMainWindowCaption(const std::string& caption) { (void)caption; }
  virtual void SetSceneWindowCaption(const std::string& caption) { (void)caption; }
  virtual void AddToRecentFileList(const std::string& path) { (void)path; }
  // The main frame's status bar read-out pane and the images of its three
  // axis buttons.
  virtual void SetStatusReadout(const std::string& text) { (void)text; }
  // A message in the status bar's message pane, until the next prompt.
  virtual void ShowStatusMessage(const std::string& text) { (void)text; }
  virtual void ShowAxisButtonImages() {}
  virtual void ShowScreenButtonImages() {}
  // Opens context menu 145 or 146 at a screen point, owned by the main frame,
  // which routes the chosen command; returns at once.
  virtual void TrackViewportMenu(unsigned menuId, int screenX, int screenY) {
    (void)menuId;
    (void)screenX;
    (void)screenY;
  }
  // Runs the "Program Options" dialog on the view's two settings.
  virtual void RunOptionsDialog(COGLView* view) { (void)view; }
  // Run the dialogs that choose a light or an object to add over the view:
  // what was chosen, which the caller then owns, or null.
  virtual COGLLight* RunLightTypeDialog(COGLView* view) {
    (void)view;
    return nullptr;
  }
  virtual COGLObject* RunObjectTypeDialog(COGLView* view) {
    (void)view;
    return nullptr;
  }

  // Relays to the floating windows; each does nothing while its window is absent.
  virtual void ShowPropertiesWindow() {}
  virtual void HidePropertiesWindow() {}
  virtual bool IsPropertiesWindowVisible() { return false; }
  virtual void UpdatePropertiesWindow(COGLView* view) { (void)view; }
  virtual void UpdateAnimationButtons() {}
  virtual void ToggleSceneSelector() {}
  virtual void HideSceneSelector() {}
  virtual void ReshowSceneSelector() {}
  virtual void UpdateSceneSelector(COGLView* view) { (void)view; }
  virtual bool IsSceneSelectorVisible() { return false; }
  virtual void ShowPakTree() {}
  virtual void ShowColorPicker() {}
  virtual void HideColorPicker() {}
  virtual bool IsColorPickerVisible() { return false; }
  virtual void SetColorPickerTarget(COGLView* view, const std::string& caption, void* button) {
    (void)view;
    (void)caption;
    (void)button;
  }
};

// The installed hub (never null); SetHub(nullptr) restores the default one.
CHub& Hub();
// Returns the hub installed before.
CHub* SetHub(CHub* hub);

bool MakeActiveViewCurrent();
void ReleaseActiveViewCurrent();
void ApplyActiveTextureQuality(COGLTexture2D* texture = nullptr);

// Makes the active view current for one scope.
class CActiveViewContext {
 public:
  CActiveViewContext() : current(MakeActiveViewCurrent()) {}
  ~CActiveViewContext() {
    if (current) ReleaseActiveViewCurrent();
  }
  CActiveViewContext(const CActiveViewContext&) = delete;
  CActiveViewContext& operator=(const CActiveViewContext&) = delete;
  bool IsCurrent() const { return current; }

 private:
  bool current;
};

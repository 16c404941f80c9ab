#pragma once
// What a viewport asks of the view that owns it: the layout, the drag state
// that decides how the scene is drawn while something is being moved, and the
// view's bitmap font for the text written on a viewport.
#include <string>

#include "platform/BitmapFont.h"

// The view's current tool; the numbers are the tool mode values.
enum ToolMode : int {
  TOOL_MOVE = 0,
  TOOL_ROTATE = 1,
  TOOL_SCALE = 2,
  TOOL_PAN = 3,
  TOOL_ORBIT = 4,
  TOOL_ZOOM = 5,
  TOOL_SELECT = 6,
  TOOL_TEXTURE_MOVE = 7,
  TOOL_TEXTURE_SCALE = 8,
  TOOL_TEXTURE_ROTATE = 9,
  TOOL_FOV = 10,
};

class CViewportHost {
 public:
  virtual ~CViewportHost() = default;

  // 1 or 4 viewports shown.
  virtual int GetViewportCount() const = 0;
  // A mouse button is held for a tool.
  virtual bool IsDragging() const = 0;
  // "Move Fast": while dragging, the moved object is drawn as its frame only.
  virtual bool IsMoveFast() const = 0;
  virtual int GetToolMode() const = 0;
  // "Highlight Selected": the selection frame is drawn in every frame.
  virtual bool IsHighlightSelected() const = 0;
  // Draws text with the bitmap font at raster position (x, y). The caller has
  // the context current and its colour and projection set.
  virtual void DrawString(const std::string& text, int x, int y) = 0;
  // Width and height of text in pixels.
  virtual CSize MeasureString(const std::string& text) = 0;
};

/*
 * Fills three labels of the About box with the version, vendor and renderer strings of OpenGL,
 * asked for while the scene view's context is current.
 */
#include "app/AboutDlg.h"

#include <QLabel>
#include <cstdio>

#include "app/res/AboutDialogTemplate.h"
#include "core/Hub.h"
#include "platform/GL.h"

namespace {
// The GL string, or "" without a current context.
const char* GLText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // Printing a null pointer with %s is undefined, so callers get an empty string instead.
  return text ? text : "";
}
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutTemplate, parent) {}

void CAboutDlg::OnInitDialog() {
  // Without a scene view the three fields keep their template texts.
  CActiveViewContext context;
  if (!context.IsCurrent()) return;
  struct Line {
    int id;
    const char* format;
    GLenum name;
  };
  const Line lines[] = {{IDC_GL_VERSION, "Version:\t\t%s\n", GL_VERSION},
                        {IDC_GL_VENDOR, "Vendor:\t\t%s\n", GL_VENDOR},
                        {IDC_GL_RENDERER, "Renderer:\t%s\n", GL_RENDERER}};
  for (const Line& line : lines) {
    char buffer[1024];
    // Cuts a text longer than 1023 bytes and still ends it with a null.
    std::snprintf(buffer, sizeof buffer, line.format, GLText(line.name));
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(line.id)))
      label->setText(QString::fromUtf8(buffer));
  }
}

// The main frame's commands: the View menu's floating-window toggles, each
// checked while its window is visible.
#include "app/MainFrame.h"
#include "core/CommandIds.h"
#include "core/Hub.h"

bool CMainFrame::OnCmdMsg(unsigned id, CCmdUI* ui) {
  static const CCommandMap<CMainFrame> map =
      CCommandMap<CMainFrame>()
          .On(ID_VIEW_PROPERTIES, &CMainFrame::TogglePropertiesWindow,
              &CMainFrame::OnUpdateFloatingWindow)
          .On(ID_VIEW_SCENE_PROPERTIES, &CMainFrame::ToggleSceneSelector,
              &CMainFrame::OnUpdateFloatingWindow)
          .On(ID_VIEW_COLOR_PICKER, &CMainFrame::ToggleColorPicker,
              &CMainFrame::OnUpdateFloatingWindow);
  return map.Dispatch(this, id, ui);
}

// The floating windows come with the property pages; until then the toggles
// have nothing to show.
void CMainFrame::TogglePropertiesWindow() {}
void CMainFrame::ToggleSceneSelector() {}
void CMainFrame::ToggleColorPicker() {}

void CMainFrame::OnUpdateFloatingWindow(CCmdUI* ui) {
  bool visible = false;
  if (ui->m_nID == ID_VIEW_PROPERTIES) visible = Hub().IsPropertiesWindowVisible();
  if (ui->m_nID == ID_VIEW_SCENE_PROPERTIES) visible = Hub().IsSceneSelectorVisible();
  if (ui->m_nID == ID_VIEW_COLOR_PICKER) visible = Hub().IsColorPickerVisible();
  ui->SetCheck(visible ? 1 : 0);
}

/*
 * Offers a short list of object types and builds the chosen one when the dialog is confirmed. Each
 * row carries its type number as item data, which OnOK passes to the factory. The new object waits
 * in the dialog until the caller takes it.
 */
#include "scene/ObjectTypeDlg.h"

#include "core/Hub.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLBox.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLText.h"
#include "scene/SceneDialogTemplates.h"

namespace {
struct ObjectTypeEntry {
  const char* name;
  int type;
};

// Only these types are offered, though the factory knows more. Row order is free, since the number
// travels with the row: the third row yields 12, not 2.
constexpr ObjectTypeEntry kObjectTypes[] = {
    {"Plane", 0},
    {"Floor", 1},
    {"Back Wall", 12},
    {"Text", 7},
};

std::unique_ptr<COGLObject> CreateBackWall() {
  // A plain plane, raised by 3 and moved back by 3, rather than a class of its own.
  auto wall = std::make_unique<COGLPlane>();
  wall->position[1] = 3.0f;
  wall->position[2] = -3.0f;
  wall->name = "Back Wall";
  return wall;
}
}  // namespace

std::unique_ptr<COGLObject> CreateObjectOfType(int type) {
  switch (type) {
    case 0:
      return std::make_unique<COGLPlane>();
    case 1:
      return std::make_unique<COGLFloor>();
    case 2:
      return std::make_unique<COGLBox>();
    case 3:
      return std::make_unique<COGLSphere>();
    case 4:
      return std::make_unique<COGLRightWall>();
    case 5:
      return std::make_unique<COGLLeftWall>();
    case 6:
      return std::make_unique<COGLCeiling>();
    case 7:
      return std::make_unique<COGLText>("", "Arial", 0.5f);
    case 8:
      return std::make_unique<COGLRod>();
    case 9:
      return std::make_unique<COGLCylinder>();
    case 10:
      return std::make_unique<COGLCone>();
    case 11:
      return std::make_unique<COGLDisk>();
    case 12:
      return CreateBackWall();
    default:
      return nullptr;
  }
}

CObjectTypeDlg::CObjectTypeDlg(QWidget* parent) : CDialog(kObjectTypeTemplate, parent) {}

CObjectTypeDlg::~CObjectTypeDlg() = default;

// Moves the object out, so a second call returns null.
std::unique_ptr<COGLObject> CObjectTypeDlg::TakeResult() { return std::move(result); }

CListBox* CObjectTypeDlg::List() const {
  return static_cast<CListBox*>(GetDlgItem(IDC_OBJECT_TYPE_LIST));
}

void CObjectTypeDlg::OnInitDialog() {
  CListBox* list = List();
  for (const ObjectTypeEntry& entry : kObjectTypes) {
    const int index = list->AddString(entry.name);
    list->SetItemData(index, static_cast<std::uintptr_t>(entry.type));
  }
  list->SetDoubleClickHandler([this] { OnOK(); });
}

void CObjectTypeDlg::OnOK() {
  CListBox* list = List();
  const int selection = list->GetCurSel();
  // With nothing selected the dialog stays open and no object is made.
  if (selection == LB_ERR) {
    AfxMessageBox("Select an Object from the list or click the cancel button.");
    return;
  }
  // Must outlive the next line: the constructors compile display lists and need the view's context
  // current.
  const CActiveViewContext context;
  result = CreateObjectOfType(static_cast<int>(list->GetItemData(selection)));
  EndDialog(IDOK);
}

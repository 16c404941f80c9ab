// Models drawn on a body: a head on its tag, a Quake 2 player's weapon. They
// belong to the body and are drawn, picked and shadowed with it, at its frame.
#include <strings.h>

#include <algorithm>

#include "assets/MD2Assembly.h"
#include "assets/OGLPakFile.h"
#include "assets/SkinLookup.h"
#include "core/DebugLog.h"
#include "platform/GL.h"
#include "scene/OGLMD2.h"

namespace {

// The model's axes turned into OpenGL's, as the drawn vertices are, and back.
void ToDrawn(const float v[3], float out[3]) {
  out[0] = v[1];
  out[1] = -v[2];
  out[2] = -v[0];
}

// Undoes ToDrawn. The model point (1, 2, 3) is drawn at (2, -3, -1), and this turns that back into
// (1, 2, 3).
void FromDrawn(const float d[3], float out[3]) {
  out[0] = -d[2];
  out[1] = d[0];
  out[2] = -d[1];
}

// The placement as it acts on drawn coordinates: the child's drawn vertices
// go to the body's drawn ones.
void DrawnPlacementMatrix(const MD2TagPlacement& placement, float matrix[16]) {
  std::fill(matrix, matrix + 16, 0.0f);
  // Each pass finds where one drawn unit vector ends up: back to model axes, turned by the tag,
  // then to drawn axes again. The result fills one column, since glMultMatrixf reads the matrix
  // column by column.
  for (int column = 0; column < 3; ++column) {
    float unit[3] = {0, 0, 0};
    unit[column] = 1.0f;
    float model[3], turned[3] = {0, 0, 0}, drawn[3];
    FromDrawn(unit, model);
    // axis[k] is where the model's k-th axis points after the turn, so the turned vector is the
    // sum of the axes weighted by model[k].
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) turned[i] += placement.axis[k][i] * model[k];
    ToDrawn(turned, drawn);
    std::copy(drawn, drawn + 3, matrix + 4 * column);
  }
  // Elements 12 to 14 are the translation column; the origin is a model point and needs the same
  // change of axes.
  ToDrawn(placement.origin, matrix + 12);
  matrix[15] = 1.0f;
}

}  // namespace

// Does nothing for a model that is itself attached, since attachments go one level deep. The tags
// are read before planning because the plans name tags, which are turned into indices here.
void COGLMD2::Assemble(bool heads) {
  if (!loaded || parent != nullptr || Source().empty()) return;
  tags = ReadMD2TagsBeside(Source(), pakFile);
  // A mismatch is only logged; planning gets both the tags and the model's own frame count.
  if (tags && tags->frameCount != frameCount)
    WriteDebugLog("Tag file of " + Source() + " has " + std::to_string(tags->frameCount) +
                  " frames, the model " + std::to_string(frameCount) + "\n");
  for (const CMD2AttachmentPlan& plan :
       PlanMD2Attachments(Source(), pakFile, tags ? &*tags : nullptr, frameCount, heads)) {
    // -1 means no tag: the model is drawn in the body's own coordinates.
    const int tag = plan.tag.empty() ? -1 : tags->Find(plan.tag);
    // LoadSibling may give null, which Attach turns down, so one model that fails to load does not
    // stop the others.
    Attach(LoadSibling(plan.model), tag);
  }
}

bool COGLMD2::IsPlayer() const { return strcasecmp(BaseName(Source()).c_str(), "tris.md2") == 0; }

// Looks where the body came from: in its archive if it has one, otherwise on disk. An entry that
// is not found leaves the child unloaded, so it ends as null like a failed load.
std::unique_ptr<COGLMD2> COGLMD2::LoadSibling(const std::string& model) const {
  auto child = std::make_unique<COGLMD2>();
  if (pakFile != nullptr) {
    if (PakEntry* entry = pakFile->FindEntry(model)) child->LoadFromPak(pakFile, entry);
  } else {
    child->LoadFromFile(model);
  }
  if (!child->loaded) return nullptr;
  return child;
}

// Takes ownership even when it refuses: a refused child is freed on return. The pointer returned
// stays owned by the body and is valid until Detach or the body's end.
COGLMD2* COGLMD2::Attach(std::unique_ptr<COGLMD2> child, int tag) {
  // One level only, and only on a tag the body has.
  if (child == nullptr || !child->loaded || parent != nullptr || !child->attachments.empty())
    return nullptr;
  // With three tag names, tag 2 is accepted and tag 3 refused; a negative tag needs no tags at
  // all.
  if (tag >= 0 && (!tags || tag >= static_cast<int>(tags->names.size()))) return nullptr;
  child->parent = this;
  // The body sets the child's frames in PoseInStep, so the child must not advance by itself.
  child->animating = false;
  auto attachment = std::make_unique<CMD2Attachment>();
  attachment->model = std::move(child);
  attachment->tag = tag;
  attachments.push_back(std::move(attachment));
  return attachments.back()->model.get();
}

// Frees the detached model, so the pointer is dead afterwards. A pointer that is not attached
// removes nothing.
void COGLMD2::Detach(const COGLMD2* child) {
  std::erase_if(attachments, [child](const std::unique_ptr<CMD2Attachment>& attachment) {
    return attachment->model.get() == child;
  });
}

// frameA and frameB count from the start of the whole model, not of the body's current run. A
// child with another number of frames cannot follow and rests on its frame 0.
void COGLMD2::PoseInStep(std::int64_t frameA, std::int64_t frameB, float at,
                         std::int32_t bodyFrames) {
  if (frameCount != bodyFrames) frameA = frameB = 0, at = 0.0f;
  // The run starts at frame 0, so whole-model frame numbers can be stored as they are: for a body
  // on frame 3 of a run starting at 40, the child gets 43.
  if (stepPose == nullptr) stepPose = std::make_unique<COGLMD2Animation>("", 0);
  stepPose->frameCount = frameCount;
  currentAnimation = stepPose.get();
  currentFrame = static_cast<std::int32_t>(frameA);
  nextFrame = static_cast<std::int32_t>(frameB);
  fraction = at;
}

void COGLMD2::RenderAttachments(std::uint32_t flags, bool forPick) {
  if (attachments.empty() || currentAnimation == nullptr || frames == nullptr) return;
  const std::int64_t frameA =
      ClampedFrame(std::int64_t{currentAnimation->firstFrame} + currentFrame);
  const std::int64_t frameB = ClampedFrame(std::int64_t{currentAnimation->firstFrame} + nextFrame);
  for (const auto& attachment : attachments) {
    COGLMD2& child = *attachment->model;
    if (!attachment->shown || !child.visible) continue;
    // Filled only for a tagged attachment, so the multiplication below has the same condition.
    float matrix[16];
    if (attachment->tag >= 0) {
      const std::optional<MD2TagPlacement> placement = InterpolateMD2Tag(
          tags->Placement(attachment->tag, static_cast<std::int32_t>(frameA)),
          tags->Placement(attachment->tag, static_cast<std::int32_t>(frameB)), fraction);
      // Axes that collapse between two frames place nothing.
      if (!placement) continue;
      DrawnPlacementMatrix(*placement, matrix);
    }
    child.PoseInStep(frameA, frameB, fraction, frameCount);
    glPushMatrix();
    if (attachment->tag >= 0) glMultMatrixf(matrix);
    if (forPick)
      child.DrawFrame(false);
    else
      child.DrawSkinned(flags);
    glPopMatrix();
  }
}

// Grows the box by the attachments' vertices over first to last, both included. While any is
// false, min and max hold nothing yet and the first vertex sets them.
void COGLMD2::IncludeAttachments(std::int64_t first, std::int64_t last, float min[3], float max[3],
                                 bool& any) const {
  for (const auto& attachment : attachments) {
    const COGLMD2& child = *attachment->model;
    if (!attachment->shown || !child.visible || child.frames == nullptr) continue;
    const std::vector<bool> drawn = child.DrawnVertices();
    for (std::int64_t frame = first; frame <= last; ++frame) {
      std::optional<MD2TagPlacement> placement;
      if (attachment->tag >= 0) {
        const MD2TagPlacement& stored =
            tags->Placement(attachment->tag, static_cast<std::int32_t>(frame));
        // A frame blended with itself gives the stored placement through the same function as
        // drawing, so both leave out the same collapsed axes.
        placement = InterpolateMD2Tag(stored, stored, 0.0f);
        if (!placement) continue;  // not drawn on that frame
      }
      // The rule of PoseInStep: equal frame counts go in step, others stay on frame 0.
      const std::int64_t childFrame = child.frameCount == frameCount ? frame : 0;
      const CMD2Frame vertices(child.frames + childFrame * child.frameSize);
      for (std::int32_t k = 0; k < child.vertexCount; ++k) {
        if (!drawn[k]) continue;
        float p[3], carried[3];
        vertices.Position(k, p);
        if (placement)
          PlaceOnMD2Tag(*placement, p, carried);
        else
          std::copy(p, p + 3, carried);
        // The turn of ToDrawn plus the ground offset on the height: with an offset of 5, (1, 2, 3)
        // becomes (2, 2, -1).
        const float placed[3] = {carried[1], -carried[2] + groundOffset, -carried[0]};
        for (int axis = 0; axis < 3; ++axis) {
          min[axis] = any ? std::min(min[axis], placed[axis]) : placed[axis];
          max[axis] = any ? std::max(max[axis], placed[axis]) : placed[axis];
        }
        // Set after the axis loop, so the first vertex initialises all three axes.
        any = true;
      }
    }
  }
}

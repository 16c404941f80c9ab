/*
 * Runs one export from start to finish: a headless view, the model loaded into it, the wanted
 * animations looked up, then the file written. An unknown animation name gives status 2, other
 * failures 1.
 */
#include "app/ExportJob.h"

#include <cstdio>

#include "app/HeadlessSession.h"
#include "app/ModelExport.h"
#include "scene/OGLMD2.h"

int RunExportJob(int& argc, char** argv, const CCommandLine& line) {
  // The skins become textures, which need a rendering context.
  CHeadlessSession session(argc, argv);
  if (!session.CreateView()) return 1;
  COGLMD2* model = session.LoadModel(line);
  if (model == nullptr) return 1;
  std::vector<const COGLMD2Animation*> animations;
  for (const std::string& name : line.animations) {
    const COGLMD2Animation* animation = FindAnimation(*model, name);
    if (animation == nullptr) {
      std::fputs(UsageErrorLine(NoSuchAnimation(*model, line, name)).c_str(), stderr);
      return 2;
    }
    animations.push_back(animation);
  }
  // A name that was not found has already returned, so an empty list here means that none was
  // asked for.
  if (line.animations.empty()) animations = AllAnimations(*model);
  const std::string error = ExportModelFile(*model, line.out, animations);
  if (!error.empty()) {
    session.Messages().Say(error);
    return 1;
  }
  return 0;
}

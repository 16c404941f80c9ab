#pragma once
// The program's command line: start with files, print what the loaders read
// (--info, as lines or JSON), draw a model into a picture (--render), or
// write it with its animations as glTF (--export); every job can take its
// model from inside an archive (--entry).
#include <string>
#include <vector>

struct CCommandLine {
  enum Mode { Gui, Info, Render, Export, Help, Version, Error };

  Mode mode = Gui;
  std::vector<std::string> files;
  // --entry PATH, repeatable: entries of the one archive in files to read.
  std::vector<std::string> entries;
  bool json = false;  // --info --json
  std::string out;    // --render picture, --export model file
  int width = 640;
  int height = 480;
  // --anim NAME: the one --render draws, the ones --export writes (all
  // without any).
  std::vector<std::string> animations;
  int frame = -1;      // --frame N, -1 = the animation's first
  int drawMode = 129;  // --mode: shaded 129, flat 65, wireframe 33, points 1
  float background[3] = {0.0f, 0.0f, 0.0f};
  bool backgroundSet = false;
  bool fit = false;         // --fit: the camera frames the model's box
  bool attachments = true;  // --no-attachments: the model without its head and weapon
  // --view: the direction the camera looks from; with --fit three-quarter
  // unless given, without it the window's first view unless given.
  enum View { DefaultView, Front, Side, Top, ThreeQuarter };
  View view = DefaultView;
  std::string error;  // why parsing failed
};

CCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineUsage();
// What a bad command line prints on standard error: the reason on one line,
// pointing to --help.
std::string UsageErrorLine(const std::string& reason);
// The extensions --render writes, with their dot: each names its format.
const std::vector<std::string>& RenderPictureExtensions();

#include "app/InfoJob.h"

#include <iostream>

#include "app/HeadlessSession.h"

int RunInfoJob(int& argc, char** argv, const CCommandLine& line) {
  CHeadlessSession session(argc, argv);
  if (!session.CreateView()) return 1;
  return WriteInfo(line, std::cout);
}

int WriteInfo(const CCommandLine& line, std::ostream& out) {
  (void)line;
  (void)out;
  return 1;
}

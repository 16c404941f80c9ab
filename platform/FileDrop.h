#pragma once
// Files dropped on a window from a file manager (text/uri-list). Only local
// files that exist are handed on; folders, missing files and other URLs are
// left out, and a drop holding none of them is refused.
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

// The regular local files the data's URLs name, in their order.
std::vector<std::string> DroppedFiles(const QMimeData& data);

// Lets window take dropped files. handler gets their paths from the event
// loop once the drop has finished, so the file manager is not kept waiting
// while they open (and their messages show).
void AcceptFileDrops(QWidget* window, std::function<void(const std::vector<std::string>&)> handler);

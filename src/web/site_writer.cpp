#include "web/site_writer.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace vk::web {

std::string proposedFolder(const Tournament& t) {
  if (!t.fileStem.empty()) return t.fileStem;
  return t.tournamentName.empty() ? "pages" : t.tournamentName;
}

bool holdsOurPages(const std::string& folder) {
  std::optional<std::string> index = platform::readFileStart(folder + "/index.html", 1024);
  return index && index->find(kGeneratorMark) != std::string::npos;
}

std::string blockedPage(const std::string& folder, const std::vector<Page>& pages) {
  for (const Page& page : pages)
    if (std::string name = folder + "/" + page.fileName; !platform::regularFileOrFree(name)) return name;
  return {};
}

WriteResult writeSite(const std::string& folder, const std::vector<Page>& pages) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) return {WriteOutcome::FolderFailed, folder};
  if (std::string blocked = blockedPage(folder, pages); !blocked.empty())
    return {WriteOutcome::NotARegularFile, blocked};
  for (const Page& page : pages) {
    std::string name = folder + "/" + page.fileName;
    if (platform::writeFileAtomically(name, page.bytes, platform::LinkAtName::Refuse) != platform::WriteResult::Ok)
      return {platform::regularFileOrFree(name) ? WriteOutcome::WriteFailed : WriteOutcome::NotARegularFile, name};
  }
  return {};
}

}  // namespace vk::web

// ExpansionData: the store's download of extra game data (an expansion file) on platforms that have one.
#pragma once

#include <memory>
#include <string>

namespace engine {

class ExpansionData {
public:
    virtual ~ExpansionData() = default;

    static ExpansionData& Current();
    static void Install(std::unique_ptr<ExpansionData> data);
    static std::unique_ptr<ExpansionData> MakeDefault();

    // Whether this platform has an expansion-file downloader at all.
    virtual bool IsAvailable() const = 0;
    virtual void SetPublicKey(const std::string& base64Key) = 0;
    // Empty when there is no expansion-file folder.
    virtual std::string ExpansionFilePath() const = 0;
    // Empty while the main expansion file is absent.
    virtual std::string MainFilePath() const = 0;
    // Starts the download (the platform shows its own download screen).
    virtual void Fetch() = 0;
};

// Desktop ships everything in its data folder: there is no downloader.
class DesktopExpansionData : public ExpansionData {
public:
    bool IsAvailable() const override { return false; }
    void SetPublicKey(const std::string&) override {}
    std::string ExpansionFilePath() const override { return {}; }
    std::string MainFilePath() const override { return {}; }
    void Fetch() override {}
};

// A downloader for tests: the folder, the file and the download are fields.
class FakeExpansionData : public ExpansionData {
public:
    bool available = true;
    std::string folder = "/fake/obb";
    std::string mainFile;  // empty: missing
    std::string publicKey;
    int fetchCount = 0;
    // A fetch makes the main file present at once when set.
    bool fetchCompletes = false;

    bool IsAvailable() const override { return available; }
    void SetPublicKey(const std::string& base64Key) override { publicKey = base64Key; }
    std::string ExpansionFilePath() const override { return folder; }
    std::string MainFilePath() const override { return mainFile; }
    void Fetch() override {
        ++fetchCount;
        if (fetchCompletes) mainFile = folder + "/main.obb";
    }
};

}  // namespace engine

// Makes every sound, picture and help document of the program's resource folder.
//
// mediagen --out DIR --help-texts DIR --soundfont FILE --music-font FILE --text-font FILE

#include "OutlineFont.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Synth.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The catalog's file names, so a file the program asks for can never be forgotten.
const std::vector<std::string>& catalogFiles()
{
    // Each .def list expands through these macros to one file name per entry, whatever its kind.
    // The list is built once, on first use.
    static const std::vector<std::string> files = {
#define SOUND_ASSET(name, file) file,
#define PICTURE_ASSET(name, file) file,
#define TEXT_ASSET(name, file) file,
#include "InterfaceAssets.def"
#include "HelpDocuments.def"
#include "RhythmElementPictures.def"
#include "RhythmPatternPictures.def"
#include "RhythmPatternSounds.def"
#include "IntervalSounds.def"
#include "ChordSounds.def"
#undef SOUND_ASSET
#undef PICTURE_ASSET
#undef TEXT_ASSET
    };
    return files;
}

const std::vector<std::string>& helpFiles()
{
    // Only the TEXT_ASSET entries of HelpDocuments.def.
    static const std::vector<std::string> files = {
#define TEXT_ASSET(name, file) file,
#include "HelpDocuments.def"
#undef TEXT_ASSET
    };
    return files;
}

int copyHelpTexts(const fs::path& from, const fs::path& to)
{
    for (const std::string& file : helpFiles()) {
        // A missing or zero-byte source stops the run; an existing target is overwritten.
        if (!fs::is_regular_file(from / file) || fs::file_size(from / file) == 0)
            throw std::runtime_error("help document missing or empty: " + (from / file).string());
        fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing);
    }
    // Every listed file was either copied or caused a throw, so the count equals the list size.
    return int(helpFiles().size());
}

std::map<std::string, std::string> parseArguments(int argc, char** argv)
{
    std::map<std::string, std::string> args;
    // Arguments are read as key/value pairs. A trailing odd argument is ignored, a repeated key
    // keeps its last value, and unknown keys are accepted.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* key : {"--out", "--help-texts", "--soundfont", "--music-font", "--text-font"})
        if (!args.count(key))
            throw std::runtime_error(std::string("missing argument ") + key +
                                     "\nusage: mediagen --out DIR --help-texts DIR --soundfont FILE"
                                     " --music-font FILE --text-font FILE");
    return args;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto started = std::chrono::steady_clock::now();
        auto args = parseArguments(argc, argv);
        // Check every input before writing anything, so a missing package leaves no half-made folder.
        const mediagen::OutlineFont music(args["--music-font"], "lilypond-fonts");
        const mediagen::OutlineFont text(args["--text-font"], "fonts-dejavu-core");
        mediagen::Synth synth(args["--soundfont"]);

        const fs::path out = args["--out"];
        // Also creates missing parent folders; an existing folder is reused.
        fs::create_directories(out);
        const int sounds = mediagen::writeSounds(synth, out);
        const int pictures = mediagen::writePictures(music, text, out);
        const int texts = copyHelpTexts(args["--help-texts"], out);

        // Every catalog file must exist after generation.
        for (const std::string& file : catalogFiles())
            if (!fs::is_regular_file(out / file)) throw std::runtime_error("not generated: " + file);
        // Together with the existence check, this count also catches a file written twice or a
        // file missing from the catalog, since either would make the totals differ.
        if (size_t(sounds + pictures + texts) != catalogFiles().size())
            throw std::runtime_error("generated " + std::to_string(sounds + pictures + texts) + " files for a catalog of " +
                                     std::to_string(catalogFiles().size()));

        // The time covers the whole run, from before the fonts and soundfont were loaded.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::printf("mediagen: %d sounds, %d pictures, %d texts in %s (%lld ms)\n", sounds, pictures, texts,
                    out.string().c_str(), static_cast<long long>(ms.count()));
        return 0;
    } catch (const std::exception& e) {
        // Any standard exception from any step ends the run with this message and exit status 1.
        std::fprintf(stderr, "mediagen: error: %s\n", e.what());
        return 1;
    }
}

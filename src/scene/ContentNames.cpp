/*
 * Collects the sprite, clip and font names that a built scene uses, then compares them with what
 * the content folder holds. Gathering reads live components, so it must come after their fields
 * are filled in. The check returns its findings as text and does not throw for a missing file,
 * which lets the caller report them with its own.
 */
#include "scene/ContentNames.h"

#include <algorithm>
#include <filesystem>

#include "content/Atlas.h"
#include "platform/text/Font.h"
#include "core/GAME.h"
#include "platform/Audio.h"
#include "platform/Renderers.h"
#include "platform/Ui.h"

namespace scene {

namespace {

// Full pictures are drawn from the pictures' own data, not from the atlas.
bool isPictureTexture(const std::string& name) { return name.rfind("images/", 0) == 0; }

// Drops empty names, which stand for "nothing to draw or play", and repeats, so that a sprite
// shared by twenty images gives one problem and not twenty. First-seen order is kept.
void add(std::vector<std::string>& list, const std::string& name) {
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The names of a table such as {"bold": "Quicksand-Bold"}.
void addEach(std::vector<std::string>& list, const nlohmann::json& content, const char* key) {
    const auto table = content.find(key);
    if (table == content.end() || !table->is_object()) return;
    for (auto it = table->begin(); it != table->end(); ++it)
        if (it->is_string()) add(list, it->get<std::string>());
}

}  // namespace

ContentNames ContentNames::of(const platform::Scene& scene, const nlohmann::json& sceneData) {
    ContentNames names;
    for (const auto& o : scene.objects()) {
        if (const auto* i = o->get<platform::Image>()) add(names.sprites, i->sprite);
        if (const auto* s = o->get<platform::SpriteRenderer>()) add(names.sprites, s->sprite);
        if (const auto* m = o->get<platform::MeshRenderer>(); m && !isPictureTexture(m->mainTexture))
            add(names.sprites, m->mainTexture);
        if (const auto* a = o->get<platform::AudioSource>()) add(names.clips, a->clip);
        // These tables are plain fields of the game, with no component per name, so the checks
        // above would miss them.
        if (const auto* g = o->get<GAME>()) {
            for (const auto* table : {&g->uiPencils, &g->pencilTypesGame, &g->pencilTypesGameWhole,
                                      &g->pencilTypesUI, &g->magTypes, &g->imagesToFind})
                for (const auto& name : *table) add(names.sprites, name);
        }
    }
    const auto content = sceneData.find("content");
    if (content != sceneData.end() && content->is_object()) {
        addEach(names.fonts, *content, "fonts");
        addEach(names.sprites, *content, "sprites");
    }
    return names;
}

std::vector<std::string> ContentNames::missingIn(const std::string& contentDir) const {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    content::Atlas atlas;
    std::string error;
    // Without a readable atlas each sprite would count as missing, so the one cause is reported in
    // their place. Sounds and fonts are still checked.
    if (!atlas.load(contentDir + "/atlas/atlas.json", error)) {
        problems.push_back("content: " + error);
    } else {
        for (const std::string& problem : atlas.pageProblems(contentDir + "/atlas")) problems.push_back("content: " + problem);
        for (const auto& name : sprites)
            if (!atlas.find(name)) problems.push_back("content: no sprite '" + name + "' in the atlas");
    }
    // Passing an error code picks the overload that does not throw; a path that cannot be examined
    // then counts as missing.
    std::error_code ignored;
    for (const auto& clip : clips)
        if (!fs::is_regular_file(contentDir + "/sounds/" + clip + ".ogg", ignored))
            problems.push_back("content: no sound '" + clip + "' (sounds/" + clip + ".ogg)");
    // A font is loaded as well as looked for, so a damaged file is named here. The loaded face is
    // thrown away.
    for (const auto& font : fonts) {
        const std::string path = contentDir + "/fonts/" + font + ".ttf";
        text::Font face;
        if (!fs::is_regular_file(path, ignored))
            problems.push_back("content: no font '" + font + "' (fonts/" + font + ".ttf)");
        else if (!face.loadFile(path, error))
            problems.push_back("content: " + error);
    }
    return problems;
}

}  // namespace scene

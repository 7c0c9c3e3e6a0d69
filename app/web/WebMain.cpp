// The browser game: the page's arguments (its address's query, turned into
// command-line words by the page) choose the ride as on the desktop, and the
// game runs on the page's canvas until the page closes.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/ControlTable.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RecordsWiring.h"
#include "app/ReplayRide.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "app/SceneStart.h"
#include "app/SimCommand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/replay/ReplayFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UiEventSystem.h"
#include "game/RulesVersion.h"
#include "game/records/RideRecord.h"
#include "game/state/GameState.h"
#include "platform/common/DesktopAudio.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebDeviceServices.h"

namespace {

using namespace motolane;

// clang-format off
EM_JS(void, pageFatal, (const char* messageText), {
    const message = UTF8ToString(messageText);
    if (typeof Module["onFatal"] === "function") {
        Module["onFatal"](message);
    } else {
        console.error(message);
    }
});
// clang-format on

// The one game of the page, alive as long as the page.
std::unique_ptr<GameSession>& theGame() {
    static std::unique_ptr<GameSession> game;
    return game;
}

// The page's ride recorded, so its records keep their replays and it races their ghosts.
std::unique_ptr<RideRecording>& theRecording() {
    static std::unique_ptr<RideRecording> recording;
    return recording;
}

// The replay of the last ride that ended, so the page can offer it as a file
// until the next race is built.
struct EndedRide {
    std::string bytes;
    std::string mode;
    std::string location;
    std::int64_t raceBuiltAt = 0;
    int count = 0;
};

EndedRide& theEndedRide() {
    static EndedRide ended;
    return ended;
}

// A replay watched on the page: its decoded file and its own re-ride, which
// live as long as the film shows.
struct PageFilm {
    Replay replay;
    std::unique_ptr<ReplayRide> ride;
};

std::unique_ptr<PageFilm>& theFilm() {
    static std::unique_ptr<PageFilm> film;
    return film;
}

// Shows the replay file's bytes as the page's film; why it cannot, or nothing.
std::optional<std::string> openFilm(std::span<const std::uint8_t> bytes) {
    auto decoded = ReplayFile::decode(bytes, RulesVersion::current);
    if (auto* error = std::get_if<ReplayError>(&decoded)) return error->message;
    auto film = std::make_unique<PageFilm>();
    film->replay = std::move(std::get<Replay>(decoded));
    if (auto problem = ReplayRide::problemOf(film->replay)) return *problem;
    film->ride = std::make_unique<ReplayRide>(film->replay);
    WebApp::endFilm();
    theFilm() = std::move(film);
    ReplayRide& ride = *theFilm()->ride;
    WebApp::Film shown;
    shown.runtime = &ride.session().runtime();
    shown.step = [&ride] { return ride.step(); };
    shown.progress = [&ride] {
        return ride.frames() == 0 ? 1.0 : static_cast<double>(ride.frame()) / static_cast<double>(ride.frames());
    };
    WebApp::showFilm(std::move(shown));
    return std::nullopt;
}

// Keeps each ended ride's replay for the page beside what the records do with it.
void offerEndedRides(GameSession& session) {
    RecordsState& records = session.state().records;
    records.replayOfRide = [keep = records.replayOfRide, &records](const RideRecord& ride) {
        std::string bytes = keep(ride);
        EndedRide& ended = theEndedRide();
        ended.bytes = bytes;
        ended.mode = ride.mode;
        ended.location = ride.location;
        ended.raceBuiltAt = records.rideStartFrame;
        ++ended.count;
        return bytes;
    };
    // WATCH on the records screen plays the row's kept ride in the page's film.
    records.watch = [](const RideRecord& ride) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(ride.replay.data());
        if (auto problem = openFilm({data, ride.replay.size()}))
            std::fprintf(stderr, "motolane: %s\n", problem->c_str());
    };
}

std::string hexOf(const std::uint8_t* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    return hex;
}

// The last answer handed to the page; valid until the next call.
std::string& answer() {
    static std::string text;
    return text;
}

const char* give(std::string text) {
    answer() = std::move(text);
    return answer().c_str();
}

std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text == nullptr ? "" : text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

int play(const RunOptions& parsed) {
    RunOptions options = parsed;
    if (!options.seedGiven) options.seed = std::random_device{}();
    theGame() = std::make_unique<GameSession>(options);
    GameSession& session = *theGame();
    session.useAudio(DesktopAudio::create(session.runtime().log()));
    session.useDevice(std::make_unique<WebDeviceServices>());
    // As on the desktop: the page opens on the splash; a ride asked for in
    // the address starts straight away.
    const bool window = options.command == RunOptions::Command::Window;
    theRecording() = std::make_unique<RideRecording>(options, session, window ? "splash" : "race");
    RecordsWiring::attach(session, *theRecording());
    offerEndedRides(session);
    session.runtime().loadSceneNow(
        SceneStart::apply(options, session.prefs(), session.state(), window ? "splash" : "race"));
    WebOptions web;
    web.controls = controlTable();
    if (options.density) {
        const float density = *options.density;
        web.beforeFrame = [density, &session](double) { session.state().race.trafficdensity = density; };
    }
    if (auto problem = WebApp::start(session.runtime(), web)) {
        pageFatal(problem->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

extern "C" {

// The live game's state, as `motolane sim` prints it.
EMSCRIPTEN_KEEPALIVE const char* motolane_summary() {
    if (!theGame()) return give("{}");
    return give(RunSummary::text(RunSummary::of(*theGame())));
}

// A headless ride with `motolane sim`'s flags (for example
// "--seconds 60 --seed 7 --mode twoway"), its JSON summary as the native sim
// prints it with --json. It keeps its progress in memory, away from the
// player's. A bad flag gives {"error": "..."}.
// The replay of the run so far, as the bytes of a replay file in hex, so the
// page can save it as a file; empty before the game runs.
EMSCRIPTEN_KEEPALIVE const char* motolane_replay() {
    if (!theRecording()) return give("");
    const std::vector<std::uint8_t> bytes = ReplayFile::encode(theRecording()->replay());
    return give(hexOf(bytes.data(), bytes.size()));
}

// What the page's own controls follow: whether the home menu shows, whether
// the records screen shows (its bars fill the top edge the page's replay bar
// sits on), the last ride that ended while no race has been built since
// ({"mode", "location", "count"}, or null), and how many keys and pointers
// the game holds down.
EMSCRIPTEN_KEEPALIVE const char* motolane_page_state() {
    if (!theGame()) return give("{}");
    const EndedRide& ended = theEndedRide();
    const GameObject* records = theGame()->runtime().find("records panel");
    const Input& input = *theGame()->runtime().services().input();
    nlohmann::json state{{"menu", theGame()->runtime().scenes().activeName() == "mainmenu"},
                         {"records", records != nullptr && records->activeInHierarchy()},
                         {"ended", nullptr},
                         {"keysHeld", input.keysHeld()},
                         {"pointersHeld", input.ui().pointersDown()}};
    if (ended.count > 0 && ended.raceBuiltAt == theGame()->state().records.rideStartFrame) {
        state["ended"] = {{"mode", ended.mode}, {"location", ended.location}, {"count", ended.count}};
    }
    return give(state.dump());
}

// The replay of the last ride that ended, as the bytes of a replay file in
// hex; empty when no ride has ended.
EMSCRIPTEN_KEEPALIVE const char* motolane_ended_replay() {
    const std::string& bytes = theEndedRide().bytes;
    return give(hexOf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Opens a replay file's bytes (`length` of them at `bytes`) as the page's
// film: "" once it plays, else the sentence that says why it cannot.
EMSCRIPTEN_KEEPALIVE const char* motolane_film_open(const std::uint8_t* bytes, int length) {
    if (bytes == nullptr || length < 0) return give("That is not a motolane replay.");
    auto problem = openFilm({bytes, static_cast<std::size_t>(length)});
    return give(problem.value_or(""));
}

// A film control from the page: "pause" (pause or go on), or the speed
// "0.5", "1", "2", "4"; false when no film shows.
EMSCRIPTEN_KEEPALIVE int motolane_film_control(const char* name) {
    const std::string control = name == nullptr ? "" : name;
    static const std::vector<std::pair<std::string, Key>> keys{
        {"pause", Key::Space}, {"0.5", Key::Digit1}, {"1", Key::Digit2}, {"2", Key::Digit3}, {"4", Key::Digit4}};
    for (const auto& [text, key] : keys) {
        if (text == control) return WebApp::filmKey(key) ? 1 : 0;
    }
    return 0;
}

// The film's state ({"shown":false} without one); with a film, the summary
// of its ride as far as it has come (as sim prints it) under "summary".
EMSCRIPTEN_KEEPALIVE const char* motolane_film_state() {
    nlohmann::json state = nlohmann::json::parse(WebApp::filmJson());
    if (state.value("shown", false) && theFilm()) {
        state["frame"] = theFilm()->ride->frame();
        state["frames"] = theFilm()->ride->frames();
        state["summary"] = theFilm()->ride->summary();
    }
    return give(state.dump());
}

// Closes the film; the game goes on where it stood.
EMSCRIPTEN_KEEPALIVE void motolane_film_close() {
    WebApp::endFilm();
    theFilm().reset();
}

EMSCRIPTEN_KEEPALIVE const char* motolane_sim(const char* flags) {
    std::vector<std::string> args{"sim"};
    for (std::string& word : words(flags)) args.push_back(std::move(word));
    auto parsed = CommandLine::parse(args);
    if (auto* error = std::get_if<CommandLine::Error>(&parsed)) {
        return give(nlohmann::json{{"error", error->message}}.dump());
    }
    RunOptions options = std::get<RunOptions>(parsed);
    options.json = true;
    if (options.scriptPath)
        return give(nlohmann::json{{"error", "--script reads a file, which a page has not"}}.dump());
    return give(SimCommand::ride(options, InputScript{}, nullptr, std::make_unique<MemoryPreferenceStore>()).dump());
}

// Where the live game's control of that object name is on the page, in CSS
// pixels from the canvas's top left ({} when none is shown), so a test can
// put a finger on GAS wherever the layout puts it.
EMSCRIPTEN_KEEPALIVE const char* motolane_control_rect(const char* name) {
    if (!theGame() || name == nullptr) return give("{}");
    Input& input = theGame()->input();
    const UIElement* element = input.ui().findElement(name);
    if (element == nullptr) return give("{}");
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const Vec2 screen = input.screenSize();
    const double scale = cssWidth > 0.0 ? screen.x / cssWidth : 1.0;
    const Rect r = element->screenRect();
    return give(nlohmann::json{{"x", r.min.x / scale},
                               {"y", (screen.y - r.max.y) / scale},
                               {"width", (r.max.x - r.min.x) / scale},
                               {"height", (r.max.y - r.min.y) / scale}}
                    .dump());
}

// Every text the live game shows now, as [{"name", "text"}] in the order of
// its objects, so a test can read a screen whatever its layout.
EMSCRIPTEN_KEEPALIVE const char* motolane_shown_texts() {
    nlohmann::json shown = nlohmann::json::array();
    if (!theGame()) return give(shown.dump());
    for (const GameObject* o : theGame()->runtime().objects()) {
        if (!o->activeInHierarchy()) continue;
        const Text* text = o->getComponent<Text>();
        if (text == nullptr || text->text.empty() || !text->isActiveAndEnabled() || text->colour.a <= 0.0f) continue;
        shown.push_back({{"name", o->name()}, {"text", text->text}});
    }
    return give(shown.dump());
}

// The smallest text the live game shows now, in CSS pixels of the page,
// with its object's name ({} when none shows), so a test can check that every
// screen stays legible on a phone.
EMSCRIPTEN_KEEPALIVE const char* motolane_smallest_text() {
    if (!theGame()) return give("{}");
    Runtime& runtime = theGame()->runtime();
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const float pixelsPerCss = cssWidth > 0.0 ? static_cast<float>(theGame()->input().screenSize().x / cssWidth) : 1.0f;
    nlohmann::json smallest = nlohmann::json::object();
    float least = 0.0f;
    for (const GameObject* o : runtime.objects()) {
        if (!o->activeInHierarchy()) continue;
        const Text* text = o->getComponent<Text>();
        if (text == nullptr || text->text.empty() || !text->isActiveAndEnabled() || text->colour.a <= 0.0f) continue;
        const Canvas* canvas = text->canvas();
        if (canvas == nullptr) continue;
        const float height = static_cast<float>(text->fontSize) * canvas->scaleFactor() / pixelsPerCss;
        if (smallest.empty() || height < least) {
            least = height;
            smallest = {{"height", height}, {"name", o->name()}, {"text", text->text}};
        }
    }
    return give(smallest.dump());
}

// Frame, simulation and drawing times of the page's loop so far.
EMSCRIPTEN_KEEPALIVE const char* motolane_frame_times() { return give(WebApp::frameTimesJson()); }

}  // extern "C"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = CommandLine::parse(args);
    if (auto* error = std::get_if<CommandLine::Error>(&parsed)) {
        pageFatal(("The page's address asks for something the game cannot do: " + error->message).c_str());
        return 2;
    }
    return play(std::get<RunOptions>(parsed));
}

/*
 * Times what a user does on the screens: opening a sheet, calculating encounters, opening a long
 * index, rolling dice and showing very long texts. Each benchmark builds its own OpenCampaign
 * outside the timed loop, so it meets a newly started application. openSheet(), calculate() and
 * million() leave the timing to timeToFrame(), while the others have loops of their own. The names
 * registered at the end are the ones that FigureTable looks up.
 */
#include "open_campaign.h"

#include "sheets/character_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

#include <benchmark/benchmark.h>

namespace gm::bench {
namespace {

/// Times one action up to its drawn frame, after `earlier` rounds that are not timed.
void timeToFrame(benchmark::State &state, const OpenCampaign &app, int earlier,
                 const std::function<void()> &prepare, const std::function<void()> &act)
{
    // prepare() also comes before the very first act(), so it must cope with having nothing to
    // undo.
    for (int round = 0; round < earlier; ++round) {
        prepare();
        act();
        app.settle();
    }
    // This runs once and not per iteration, so a benchmark that comes through here must be
    // registered with a single iteration. A second act() would start from the state that the first
    // one left behind.
    prepare();
    app.settle();
    for ([[maybe_unused]] auto iteration : state) {
        act();
        app.drawFrame();
    }
}

/// The character sheet, which is the largest of the three.
void openSheet(benchmark::State &state, int earlier)
{
    const OpenCampaign app;
    GameManager &manager = app.gameManager();
    int opened = 0;
    manager.abrirIndice(PlayerKind);
    // The two players take turns, so a sheet is not opened on the text it already shows. With
    // `earlier` at 2 the untimed rounds open players 0 and 1, and the timed one opens player 0
    // again, over the text of player 1.
    timeToFrame(
        state, app, earlier, [&] { manager.cambioFichaAtras(); },
        [&] { manager.abrirPlayer(OpenCampaign::playerName(opened++ % 2)); });
    app.expectShown("canvasFicha");
}

void calculate(benchmark::State &state, int earlier)
{
    // Positions of the inputs on the calculator's panel, counted from 0 in this order.
    enum { playersField, partyLevelField, maxEnemiesField };
    constexpr int difficultyDropdown = 0;
    constexpr int hard = 4;

    const OpenCampaign app;
    GameManager &manager = app.gameManager();
    manager.abrirEncounterCalculator();
    const Panel calculator = app.panel("canvasEncounter");
    calculator.setInput(playersField, "4");
    calculator.setInput(partyLevelField, "10");
    calculator.setInput(maxEnemiesField, "8");
    calculator.select(difficultyDropdown, hard);
    // The results are hidden before each calculation, so that the timed one has to bring them into
    // view again, as the first one did.
    timeToFrame(
        state, app, earlier, [&] { manager.cerrarResultadosencounter(); },
        [&] { manager.calcularEncuentros(); });
    app.expectShown("Encuentro7");
}

// Opening and closing are timed together, with a frame for each, so both making the rows and
// destroying them count. Four times the entries give a ratio of about 4 if the cost grows in step,
// which is under the limit of 5, and about 16 if it grows with the square.
void openAndCloseIndex(benchmark::State &state, int entries)
{
    const OpenCampaign app(entries);
    for ([[maybe_unused]] auto iteration : state) {
        app.gameManager().abrirIndice(PlayerKind);
        app.drawFrame();
        app.gameManager().cerrarIndice();
        app.drawFrame();
    }
}

// Makes the rolls that come before the timing. Closing the message and settling afterwards means
// that a timed roll has to show its message anew, whatever the number of earlier rolls.
void openDiceAndRoll(const OpenCampaign &app, int rolls)
{
    constexpr int d20Field = 5;

    app.gameManager().abrirDados();
    app.panel("canvasDice").setInput(d20Field, "3");
    for (int i = 0; i < rolls; ++i)
        app.gameManager().lanzarDados();
    app.gameManager().cerrarMensaje();
    app.settle();
}

void roll(benchmark::State &state, int earlier)
{
    const OpenCampaign app;
    openDiceAndRoll(app, earlier);
    for ([[maybe_unused]] auto iteration : state) {
        app.gameManager().lanzarDados();
        app.drawFrame();
    }
    app.expectShown("canvasMensaje");
}

/// A frame takes so much longer than a roll that it would hide a cost that grows with the history.
void rollWithoutFrame(benchmark::State &state, int earlier)
{
    const OpenCampaign app;
    openDiceAndRoll(app, earlier);
    for ([[maybe_unused]] auto iteration : state)
        app.gameManager().lanzarDados();
}

enum Place { LongText, Editor, Paste, Field, Message, History, Title };

/// Shows a million characters, made of `word` over and over, in one kind of place.
void million(benchmark::State &state, Place place, const QString &word)
{
    // Both texts come out equally long: "x" is repeated 1,000,000 times, and the eight characters
    // of "xxxxxxx " 125,000 times.
    const QString text = word.repeated(1'000'000 / word.size());
    const OpenCampaign app;
    GameManager &manager = app.gameManager();
    manager.abrirIndice(PlayerKind);
    manager.abrirPlayer(OpenCampaign::playerName(0));
    const Panel page = app.panel("canvasFicha1");
    const InputDialog editor(app.panel("canvasFichaEdit").item());

    const auto prepare = [&] {
        // Opening the editor and filling the clipboard are done beforehand, so that only the paste
        // itself is timed.
        if (place == Paste) {
            manager.abrirEditarFicha(character::longText1);
            QGuiApplication::clipboard()->setText(text);
        }
    };
    timeToFrame(state, app, 0, prepare, [&] {
        // Each case returns the result of a void call, which ends it without a break.
        switch (place) {
        case LongText:
            return page.setText(character::longText1, text);
        case Editor:
            return editor.showWith(text);
        case Paste:
            return Panel(editor.inputItem(0)).call("paste");
        case Field:
            return page.setInput(character::speedField, text);
        case Message:
            return manager.mostrarMensaje(text);
        // Appending to the history and showing it are timed as one action.
        case History:
            manager.annadirHistorialDados(text);
            return manager.abrirDadosHistorial();
        // Has to stay the last case: C++ does not allow a jump to a later label past the
        // initialised `frame`.
        case Title:
            const Panel frame = app.panel("canvasFicha");
            frame.setText(0, text);
            return Panel(frame.shownTextItems().first()).setState("isUnfolded", true);
        }
    });
}

// The initialiser runs before main(), so these cases are registered by the time the benchmarks are
// run. Seven places with two texts each give 14 names, such as text/unbroken and text/blanks.
const bool millionsAreRegistered = [] {
    for (const auto &[name, place] : {std::pair{"text", LongText},
                                      {"editor", Editor},
                                      {"paste", Paste},
                                      {"field", Field},
                                      {"message", Message},
                                      {"history", History},
                                      {"title", Title}}) {
        for (const auto &[kind, word] : {std::pair{"/unbroken", "x"}, {"/blanks", "xxxxxxx "}}) {
            benchmark::RegisterBenchmark((std::string(name) + kind).c_str(), million, place, word)
                ->Iterations(1);
        }
    }
    return true;
}();

// The macro joins function and case into the name openSheet/first. The single iteration matters,
// since an application can open its first sheet only once.
BENCHMARK_CAPTURE(openSheet, first, 0)->Iterations(1);
BENCHMARK_CAPTURE(openSheet, later, 2)->Iterations(1);
BENCHMARK_CAPTURE(calculate, first, 0)->Iterations(1);
BENCHMARK_CAPTURE(calculate, later, 2)->Iterations(1);
BENCHMARK_CAPTURE(openAndCloseIndex, 1000, 1000)->Iterations(1);
BENCHMARK_CAPTURE(openAndCloseIndex, 4000, 4000)->Iterations(1);
BENCHMARK_CAPTURE(roll, first, 0)->Iterations(1);
BENCHMARK_CAPTURE(roll, after5000, 5000)->Iterations(1);
// The timed rolls lengthen the history too, so this case averages over rolls 1 to 100 and the next
// one over rolls 5,001 to 5,100.
BENCHMARK_CAPTURE(rollWithoutFrame, first, 0)->Iterations(100);
BENCHMARK_CAPTURE(rollWithoutFrame, after5000, 5000)->Iterations(100);

} // namespace
} // namespace gm::bench

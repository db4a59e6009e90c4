/*
 * Makes C++ types known to QML under the names the scene uses. The structs are not meant to be
 * instantiated: each one only carries macros, where QML_FOREIGN points to the real type and the
 * macros after it say how QML sees that type. Singletons that C++ has to supply also have a
 * create(), which the engine calls when the scene first needs the object.
 */
#pragma once

// All that the scene sees of the C++ side. QML wants a type's name to begin with a capital.

#include "app/botones.h"
#include "app/game_manager.h"
#include "app/scene_size.h"
#include "app/singletons.h"
#include "encounters/encounter_code.h"
#include "layout/direct_sizers.h"
#include "layout/text_followers.h"
#include "layout/text_spacers.h"
#include "ui/cell_grid.h"
#include "ui/line_validator.h"
#include "ui/long_runs.h"

namespace gm::qml {

// The engine could not construct a GameManager itself, because the constructor wants Services.
// Application makes the controller before the scene, and create() looks that one up.
struct GameManagerType
{
    // Without Q_GADGET the macros below would not be seen by moc. It also leaves the access
    // private, hence the `public:` before create().
    Q_GADGET
    QML_FOREIGN(gm::GameManager)
    QML_NAMED_ELEMENT(GameManager)
    QML_SINGLETON

public:
    static gm::GameManager *create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/)
    {
        return providedSingleton<gm::GameManager>(*engine);
    }
};

// Found for the engine in the same way as the controller above.
struct SceneSizeType
{
    Q_GADGET
    QML_FOREIGN(gm::SceneSize)
    QML_NAMED_ELEMENT(SceneSize)
    QML_SINGLETON

public:
    static gm::SceneSize *create(QQmlEngine *engine, QJSEngine * /*scriptEngine*/)
    {
        return providedSingleton<gm::SceneSize>(*engine);
    }
};

struct BotonesType
{
    Q_GADGET
    QML_FOREIGN(gm::botones)
    QML_NAMED_ELEMENT(Botones)
};

struct EncounterCodeType
{
    Q_GADGET
    QML_FOREIGN(gm::EncounterCode)
    QML_NAMED_ELEMENT(EncounterCode)
};

struct CellGridType
{
    Q_GADGET
    QML_FOREIGN(gm::CellGrid)
    QML_NAMED_ELEMENT(CellGrid)
};

struct LineValidatorType
{
    Q_GADGET
    QML_FOREIGN(gm::LineValidator)
    QML_NAMED_ELEMENT(LineValidator)
};

// Has no create() here, unlike the other two singletons, so how the one instance is made is left
// to LongRuns itself.
struct LongRunsType
{
    Q_GADGET
    QML_FOREIGN(gm::LongRuns)
    QML_NAMED_ELEMENT(LongRuns)
    QML_SINGLETON
};

// An anonymous type cannot be named or created in a QML file. Registering it still lets QML
// resolve the properties of named types that derive from it or refer to it.
struct FrameBehaviourType
{
    Q_GADGET
    QML_FOREIGN(gm::FrameBehaviour)
    QML_ANONYMOUS
};

struct TextSpacerType
{
    Q_GADGET
    QML_FOREIGN(gm::TextSpacer)
    QML_ANONYMOUS
};

struct ModificarContentType
{
    Q_GADGET
    QML_FOREIGN(gm::modificarContent)
    QML_NAMED_ELEMENT(ModificarContent)
};

struct ModificarContent2Type
{
    Q_GADGET
    QML_FOREIGN(gm::modificarContent2)
    QML_NAMED_ELEMENT(ModificarContent2)
};

struct ModificarContent3Type
{
    Q_GADGET
    QML_FOREIGN(gm::modificarContent3)
    QML_NAMED_ELEMENT(ModificarContent3)
};

struct ModificarContent4Type
{
    Q_GADGET
    QML_FOREIGN(gm::modificarContent4)
    QML_NAMED_ELEMENT(ModificarContent4)
};

struct ModificarContent5Type
{
    Q_GADGET
    QML_FOREIGN(gm::modificarContent5)
    QML_NAMED_ELEMENT(ModificarContent5)
};

struct RecolocarTextoHistorialDadosType
{
    Q_GADGET
    QML_FOREIGN(gm::recolocarTextoHistorialDados)
    QML_NAMED_ELEMENT(RecolocarTextoHistorialDados)
};

struct DistanciasTextosType
{
    Q_GADGET
    QML_FOREIGN(gm::DistanciasTextos)
    QML_NAMED_ELEMENT(DistanciasTextos)
};

struct DistanciasTextos2Type
{
    Q_GADGET
    QML_FOREIGN(gm::DistanciasTextos2)
    QML_NAMED_ELEMENT(DistanciasTextos2)
};

} // namespace gm::qml

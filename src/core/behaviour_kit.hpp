// What every behaviour uses, in one include: the bases that hear the thing a behaviour sits on (MWInteractive for a
// carried or tapped thing, MWResponse for a socket), routines and timed calls, holds, sounds and registration. Each
// layer's own header (extensions/behaviour.hpp, locations/behaviour.hpp, menus/behaviour.hpp) brings the names
// below into its namespace, so that behaviours write them plainly; a name the layer declares itself wins.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_response.hpp"
#include "core/sound/sounds.hpp"
#include "engine/physics/hold.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWAudioController;
class MWClickSpawner;
class MWDraggableObject;
class MWHovering;
class MWPhysics;
class MWSocket;
class MWSpawnerBase;
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::BehaviourKit {

using Core::BorrowSound;
using Core::MWAudioController;
using Core::MWBehaviour;
using Core::MWClickableObject;
using Core::MWDraggableObject;
using Core::MWHovering;
using Core::MWInteractive;
using Core::MWResponse;
using Core::MWSocket;
using Core::MWSprites;
using Core::PlayOnce;
using Engine::After;
using Engine::Color;
using Engine::Every;
using Engine::Held;
using Engine::Hold;
using Engine::NextFrame;
using Engine::Over;
using Engine::OverAngle;
using Engine::OwnSound;
using Engine::Ref;
using Engine::Required;
using Engine::Routine;
using Engine::RoutineSlot;
using Engine::Seconds;
using Engine::TimedCall;
using Engine::Until;
using Engine::Vec2;
using Engine::Vec3;

} // namespace Mirrowen::BehaviourKit

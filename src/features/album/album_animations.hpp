// How the album scene's interface assembles itself when it opens, phase by phase: the currency bar slides in and
// stretches, the close button springs up, the pack holder slides into place and a slowly turning field of stars
// fills the background. Each has a full form and a minimal one that jumps to the end. Also the star field's even
// spread of points, and the grants of the debug panel.
#pragma once

#include <vector>

#include "core/scenes/involved_animation.hpp"
#include "engine/math/random.hpp"
#include "engine/ui/button.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
class RectTransform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

// The phase animations of the album: each ends its task when its object goes, whether or not it finished.
class AlbumPhaseAnimation : public Core::InvolvedAnimation {
protected:
    Engine::Task<> WaitUntilDone();
    void WhenDestroyed() override;
    bool _isDone = false;
    bool gone_ = false;
};

class AlbumCurrencyBarAnimation : public AlbumPhaseAnimation {
public:
    Ref<Engine::SceneObject> _currencyBar, _iconTextPivot;
    Engine::Ease _firstEase = Engine::Ease::OutQuad, _secondEase = Engine::Ease::OutBack;
    float _duration = 0.2f, _duration2 = 0.5f;

    Engine::Task<> StartAnimation() override;
    Engine::Task<> StartMinimalAnimation() override;

protected:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(AlbumCurrencyBarAnimation);
    Vec2 _initialPosition;
};

class CloseButtonAnimation : public AlbumPhaseAnimation {
public:
    float _animationDuration = 0.5f;

    Engine::Task<> StartAnimation() override;
    Engine::Task<> StartMinimalAnimation() override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(CloseButtonAnimation);
};

class PackHolderAnimation : public AlbumPhaseAnimation {
public:
    int _yOffset = 200;
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutBack;

    Engine::Task<> StartAnimation() override;
    Engine::Task<> StartMinimalAnimation() override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(PackHolderAnimation);
    Vec2 _initialPosition;
};

// Points spread evenly at random, none two closer than a radius.
namespace PoissonDiscSampling {
// Into `points`, in a region of this size, trying `tries` candidates round each point before giving it up.
void GeneratePoints(std::vector<Vec2>& points, float radius, Vec2 region, int tries, Engine::Random& random);
bool IsValid(Vec2 candidate, Vec2 region, float cellSize, float squaredRadius, const std::vector<Vec2>& points,
             const std::vector<int>& grid, int columns, int rows);
} // namespace PoissonDiscSampling

class DrawStars : public AlbumPhaseAnimation {
public:
    Ref<Engine::RectTransform> _canvas;
    Ref<Engine::ParticleSystem> _particleSystem;
    int _numberOfSamples = 30, _radiusBetweenPoints = 200, _rotationSpeed = 500;
    std::vector<Vec2> _generatedPoints;

    Engine::Task<> StartAnimation() override;
    Engine::Task<> StartMinimalAnimation() override;
    void GeneratePoints();
    void SpawnStars(const std::vector<Vec2>& points);
    float CanvasMagnitude() const;

protected:
    void WhenDestroyed() override;

private:
    MW_REFLECTED(DrawStars);
};

// The debug panel's grants: all cards, all rewards, stars.
class GetAllCards : public Engine::Behaviour {
public:
    Ref<CurrencyType> starCurrency;
    Ref<Engine::SceneObject> buttons;
    Ref<CardDatabase> cardDatabase;
    Ref<CardsInHand> cardsInHand;
    std::vector<Ref<RewardsData>> rewards;

    void GetCurrency();
    void ShowButtons();
    void GetStickers();
    void GetRewards();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GetAllCards);
};

} // namespace Mirrowen::Features

// The looks of a grave: a closed plot, an open grave and a used one, as the mesh, materials and
// blend-shape weights of the skinned mesh on the grave's first child.

#include <string>

#include "engine/random.hpp"
#include "framework/log.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

constexpr int kClosedPlot = 0;
constexpr int kGrave = 1;
constexpr float kFull = 100;

engine::SkinnedMeshRenderer* GraveRenderer(engine::Transform& grave) {
    engine::SkinnedMeshRenderer* renderer =
        grave.childCount() > 0
            ? grave.GetChild(0)->gameObject().GetComponent<engine::SkinnedMeshRenderer>()
            : nullptr;
    if (!renderer) Log::Warn("获取埋葬坑位的SkinnedMeshRenderer失败: " + grave.gameObject().name());
    return renderer;
}

// The grave's renderer dressed as model `index`; nothing, logged, without one or that model.
engine::SkinnedMeshRenderer* Dress(engine::Transform& grave,
                                   const std::vector<CemeteryModel>& models, int index) {
    if (index >= static_cast<int>(models.size())) {
        Log::Error("Cemetery: no grave model " + std::to_string(index));
        return nullptr;
    }
    engine::SkinnedMeshRenderer* renderer = GraveRenderer(grave);
    if (!renderer) return nullptr;
    renderer->sharedMesh = models[index].mesh;
    renderer->materials = models[index].materials;
    return renderer;
}

}  // namespace

void Cemetery::UsedCemetery(engine::Transform& grave) {
    if (engine::SkinnedMeshRenderer* renderer = Dress(grave, cemeteryModel, kGrave)) {
        renderer->SetBlendShapeWeight(0, kFull);
        renderer->SetBlendShapeWeight(1, 0);
    }
}

engine::SkinnedMeshRenderer* Cemetery::UnlockCemetery(engine::Transform& grave) {
    engine::SkinnedMeshRenderer* renderer = Dress(grave, cemeteryModel, kGrave);
    if (renderer) {
        renderer->SetBlendShapeWeight(0, 0);
        renderer->SetBlendShapeWeight(1, kFull);
    }
    return renderer;
}

engine::SkinnedMeshRenderer* Cemetery::LockCemetery(engine::Transform& grave) {
    engine::SkinnedMeshRenderer* renderer = Dress(grave, cemeteryModel, kClosedPlot);
    if (renderer) renderer->SetBlendShapeWeight(0, engine::Random::Current().Range(0, 1001) * 0.1f);
    return renderer;
}

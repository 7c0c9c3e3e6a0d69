#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

// A vehicle-like tree: a body with a box, and four children with a box each.
GameObject& vehicle(Runtime& runtime) {
    GameObject& car = runtime.createObject("car");
    car.addComponent<Rigidbody>().isKinematic = true;
    car.addComponent<BoxCollider>();
    for (int i = 0; i < 4; ++i) runtime.createObject("wheel", &car).addComponent<BoxCollider>();
    return car;
}

}  // namespace

// Objects and components freed by a removal are made again from the same
// blocks, and what pointed at the old ones still reads as gone.
TEST(BlockPool, ARemovedTreeGivesItsBlocksToTheNextOneAndItsHandlesStayEmpty) {
    Runtime runtime;
    GameObject& first = vehicle(runtime);
    Handle<GameObject> firstHandle = first.handle();
    Handle<BoxCollider> firstBox = handleTo(*first.getComponent<BoxCollider>());
    runtime.tick(frame);
    runtime.destroy(first);
    runtime.tick(frame);
    EXPECT_EQ(firstHandle.get(), nullptr);
    EXPECT_EQ(firstBox.get(), nullptr);
    const std::size_t keptAfterRemoval = BlockPool::kept();
    if (BlockPool::keeps()) {
        EXPECT_GT(keptAfterRemoval, 10u);
    }

    GameObject& second = vehicle(runtime);
    runtime.tick(frame);
    if (BlockPool::keeps()) {
        EXPECT_LT(BlockPool::kept(), keptAfterRemoval);
    }
    EXPECT_EQ(firstHandle.get(), nullptr);
    EXPECT_EQ(firstBox.get(), nullptr);
    EXPECT_EQ(second.handle().get(), &second);
    EXPECT_EQ(second.children().size(), 4u);

    // The cycle settles: each later removal and remake keeps as many blocks as the one before.
    runtime.destroy(second);
    runtime.tick(frame);
    const std::size_t keptAfterSecondRemoval = BlockPool::kept();
    runtime.destroy(vehicle(runtime));
    runtime.tick(frame);
    if (BlockPool::keeps()) {
        EXPECT_EQ(BlockPool::kept(), keptAfterSecondRemoval);
    }
    vehicle(runtime);
    runtime.tick(frame);
    EXPECT_EQ(runtime.objectCount(), 5u);
}

TEST(BlockPool, KeepsEverySizeUpToTheLargestAndPassesLargerOnesToTheHeap) {
    for (std::size_t size : {1u, 15u, 16u, 17u, 100u, 1024u, 1025u, 5000u}) {
        auto* block = static_cast<unsigned char*>(BlockPool::take(size));
        for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<unsigned char>(i);
        for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i)) << size;
        const std::size_t before = BlockPool::kept();
        BlockPool::give(block, size);
        const bool kept = BlockPool::keeps() && size <= BlockPool::largest;
        EXPECT_EQ(BlockPool::kept(), before + (kept ? 1 : 0)) << size;
        void* again = BlockPool::take(size);
        if (kept) {
            EXPECT_EQ(again, block) << size;
        }
        BlockPool::give(again, size);
    }
}

// Each block is its own, so one made on a thread may be freed on another, and
// a thread that ends with blocks kept lets them go.
TEST(BlockPool, ABlockTakenOnOneThreadMayBeGivenBackOnAnother) {
    std::vector<void*> made;
    std::thread worker([&made] {
        for (int i = 0; i < 8; ++i) made.push_back(BlockPool::take(48));
        BlockPool::give(BlockPool::take(48), 48);
        Runtime runtime;
        vehicle(runtime);
        runtime.tick(frame);
    });
    worker.join();
    for (void* block : made) BlockPool::give(block, 48);
    for (std::size_t i = 0; i < made.size(); ++i) BlockPool::give(BlockPool::take(48), 48);
}

#pragma once

#include <string>

#include "tests/support/ScratchDirectory.h"

namespace test_support {

// A PostgreSQL cluster of its own in a scratch folder, made with Debian's
// initdb and run with pg_ctl on a free loopback port. PostgreSQL refuses to
// run as root, so under root the cluster belongs to "nobody". Stopped and
// removed with this object.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // postgresql://motolane@127.0.0.1:PORT/DATABASE; a fresh database each call.
    std::string freshDatabase();
    void stop();
    void start();

private:
    int run(const std::string& command) const;
    ScratchDirectory scratch_{"motolane-pg-"};
    std::string data_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
};

}  // namespace test_support

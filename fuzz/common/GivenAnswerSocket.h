#pragma once
// Connected sockets whose far end has already said everything: each socket() call makes a pair
// of local stream sockets, writes the answer into one end and ends its sending side, and
// hands out the other end. The far ends are closed by clear() (the client closes its own).

#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

class GivenAnswerSocket
{
public:
    explicit GivenAnswerSocket(std::string answer) : m_answer(std::move(answer)) {}
    ~GivenAnswerSocket() { clear(); }

    int socket()
    {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return -1;
        // The answer of one exchange fits the socket's buffer (inputs are limited to 64 KB).
        std::size_t sent = 0;
        while (sent < m_answer.size()) {
            const ssize_t n = send(pair[1], m_answer.data() + sent, m_answer.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0)
                break;
            sent += std::size_t(n);
        }
        shutdown(pair[1], SHUT_WR);
        m_farEnds.push_back(pair[1]);
        return pair[0];
    }

    void clear()
    {
        for (int fd : m_farEnds)
            close(fd);
        m_farEnds.clear();
    }

private:
    std::string m_answer;
    std::vector<int> m_farEnds;
};

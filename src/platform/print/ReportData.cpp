#include "ReportData.h"

#include "platform/data/DataSet.h"

namespace tvx::print {

ReportData ReportData::of(data::DataSet& dataSet)
{
    ReportData d;
    d.dataSet_ = &dataSet;
    return d;
}

ReportData ReportData::rows(int count, std::function<void(int)> onRow)
{
    ReportData d;
    d.count_ = std::max(0, count);
    d.onRow_ = std::move(onRow);
    return d;
}

void ReportData::first()
{
    if (dataSet_) {
        savedRecNo_ = dataSet_->recNo();
        dataSet_->first();
        return;
    }
    row_ = 0;
    eof_ = count_ == 0;
    if (!eof_ && onRow_)
        onRow_(row_);
}

bool ReportData::next()
{
    if (dataSet_) {
        dataSet_->next();
        return !dataSet_->eof();
    }
    if (row_ + 1 >= count_) {
        eof_ = true;
        return false;
    }
    ++row_;
    if (onRow_)
        onRow_(row_);
    return true;
}

void ReportData::prior()
{
    if (dataSet_) {
        dataSet_->prior();
        return;
    }
    if (row_ > 0) {
        --row_;
        if (onRow_)
            onRow_(row_);
    }
}

bool ReportData::eof() const
{
    return dataSet_ ? dataSet_->eof() : eof_;
}

void ReportData::restore()
{
    if (dataSet_ && savedRecNo_ > 0)
        dataSet_->setRecNo(savedRecNo_);
}

} // namespace tvx::print
